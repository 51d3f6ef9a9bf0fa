#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

// Owns a service and makes it the one that Service<T>() returns, for as long as the scope lives.
template <class T>
class ServiceScope {
public:
    explicit ServiceScope(std::unique_ptr<T> service)
        : service_(std::move(service)), outer_(std::exchange(installed_, service_.get())) {}
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;
    ~ServiceScope() { installed_ = outer_; }

    T* operator->() const { return service_.get(); }
    T& operator*() const { return *service_; }

    static T* Installed() { return installed_; }

private:
    static inline T* installed_ = nullptr;

    std::unique_ptr<T> service_;
    T* outer_;
};

template <class T>
T& Service() {
    T* service = ServiceScope<T>::Installed();
    if (!service) throw std::logic_error(std::string("No service installed for ") + typeid(T).name());
    return *service;
}
