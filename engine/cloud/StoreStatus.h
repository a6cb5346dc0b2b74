#pragma once
// The outcome of one request to the player store. NotFound (a read found no document) and
// Failed (the store could not answer) are kept apart so that a failure never passes for a new player.
namespace Engine {

enum class StoreStatus {
    Ok,       // done; for a read, the document was found
    NotFound, // a read found no such document
    Refused,  // the store answered and said no: wrong secret, uid taken, fields too large
    Failed,   // the store could not be reached or broke down; nothing is known
};

const char* StoreStatusName(StoreStatus status);

} // namespace Engine
