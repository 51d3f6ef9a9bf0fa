/*
 * Offers named methods for the events of the game, with the sound ones all ending in the private
 * Play, which checks the saved setting first. The AudioSource references come from the scene, and
 * a method's part is to choose one of them. OnCreate sets the shared instance through
 * KeepFirstInstance, so callers must wait until the component exists. vibrate follows the same
 * pattern with a setting of its own.
 */
#pragma once

#include "platform/services/AudioSource.h"

// The game's sounds. Each is silent while the player has switched sound off.
class SoundManager : public SceneComponent {
    Q_OBJECT

public:
    static inline Ref<SoundManager> instance;

    SCENE_REF(AudioSource, AudioClick)
    SCENE_REF(AudioSource, AudioSeenByOther)
    SCENE_REF(AudioSource, AudioPack)
    SCENE_REF(AudioSource, AudioTurnCoin)
    SCENE_REF(AudioSource, AudioSimpleShow)
    SCENE_REF(AudioSource, AudioMyTurn)
    SCENE_REF(AudioSource, AudioSideShow)
    SCENE_REF(AudioSource, AudioWinner)
    SCENE_REF(AudioSource, AudioCardDistribution)
    SCENE_REF(AudioSource, AudioForceSideShow)
    SCENE_REF(AudioSource, AudioMyPack)
    SCENE_REF(AudioSource, AudioTimeUp)
    SCENE_REF(AudioSource, AudioSideShowAcDc)
    SCENE_REF(AudioSource, AudioHammer)
    SCENE_REF(AudioSource, AudioOtherWinner)
    SCENE_REF(AudioSource, AudioSideShowWin)
    SCENE_REF(AudioSource, AudioChipCollection)

    void StartAudioClickSound() const { Play(AudioClick); }
    void StartAudioSeenByOtherSound() const { Play(AudioSeenByOther); }
    void StartAudioPackSound() const { Play(AudioPack); }
    void StartAudioTurnCoinSound() const { Play(AudioTurnCoin); }
    void StartAudioSimpleShowSound() const { Play(AudioSimpleShow); }
    void StartAudioMyTurnSound() const { Play(AudioMyTurn); }
    void StartAudioSideShowSound() const { Play(AudioSideShow); }
    void StartAudioWinnerSound() const { Play(AudioWinner); }
    void StartAudioCardDistributionSound() const { Play(AudioCardDistribution); }
    void StartAudioForceSideShowSound() const { Play(AudioForceSideShow); }
    void StartAudioMyPackSound() const { Play(AudioMyPack); }
    void StartAudioTimeUpSound() const { Play(AudioTimeUp); }
    void StartAudioSideShowAcDcSound() const { Play(AudioSideShowAcDc); }
    void StartAudioHammerSound() const { Play(AudioHammer); }
    void StartAudioOtherWinnerSound() const { Play(AudioOtherWinner); }
    void StartAudioSideShowWinSound() const { Play(AudioSideShowWin); }
    void StartAudioChipCollectSound() const { Play(AudioChipCollection); }
    // Same source as StartAudioClickSound, so replacing AudioClick in the scene changes both, and
    // playPlayerSit too.
    void playButtonClick() const { Play(AudioClick); }
    void playPlayerSit() const { Play(AudioClick); }
    // Does the same as StartAudioCardDistributionSound, so a change to one must be made in the
    // other.
    void playCardDistribute() const { Play(AudioCardDistribution); }

    // Unless the player has switched vibration off.
    void vibrate() const;

protected:
    void OnCreate() override;

private:
    // Static because the setting comes from PlayerConfig and the source from the argument, so no
    // member of the manager is needed.
    static void Play(Ref<AudioSource> source);
};
