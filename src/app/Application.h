#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/AudioOutput.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Device.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ImagePicker.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/PurchaseService.h"
#include "platform/services/PushService.h"
#include "platform/services/Settings.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/SocialLoginService.h"
#include "platform/services/rooms/RoomClient.h"

// Where the game meets the world. Desktop makes the real ones; tests and benchmarks bring their own.
struct Peripherals {
    std::unique_ptr<Device> device;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<RoomTransport> roomTransport;
    std::unique_ptr<ImagePicker> picker;
    std::uint64_t randomSeed = std::random_device{}();
};

// The whole game, wired up and showing its splash screen, which starts in the first step with the objects that outlive
// every scene. Its owner shows the window and drives the engine.
class Application {
public:
    Application(const Settings& settings, Peripherals peripherals);
    ~Application();

    // Starts on the splash before the rest of the start, for the next Application to show it sooner.
    static void Prepare();

    Engine& GetEngine() { return engine_; }
    // That the hosted server has stopped, as its books failed: in front of every scene, for good.
    void ShowBooksFailed();

private:
    // First in and last out: a service may queue callbacks on it for as long as it lives.
    Engine engine_;

    ServiceScope<Settings> settings_;
    ServiceScope<PreferenceStore> preferences_;
    ServiceScope<CredentialStore> credentials_;
    ServiceScope<Device> device_;
    ServiceScope<AudioOutput> audio_;
    ServiceScope<HttpClient> http_;
    ServiceScope<RoomClient> rooms_;
    ServiceScope<ShareSheet> shareSheet_;
    ServiceScope<SocialLoginService> social_;
    ServiceScope<PurchaseService> purchases_;
    ServiceScope<PushService> push_;
    ServiceScope<ImagePicker> picker_;
};
