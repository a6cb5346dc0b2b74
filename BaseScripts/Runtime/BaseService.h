#pragma once
// The common base of the framework's services: plain classes built by the locator.
namespace Tovane::BaseServices {

class BaseService {
public:
    BaseService() = default;
    BaseService(const BaseService&) = delete;
    BaseService& operator=(const BaseService&) = delete;
    virtual ~BaseService() = default;
};

} // namespace Tovane::BaseServices
