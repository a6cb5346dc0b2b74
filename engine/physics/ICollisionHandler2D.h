#pragma once
// The 2D form of ICollisionHandler; a contact needs a Rigidbody2D on at least one side.
namespace Engine {

class Collision2D;

class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
};

} // namespace Engine
