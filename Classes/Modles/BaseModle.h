#pragma once
// The common base of the models: a counted object with the model's bus registrations and its reset on a lost
// connection. Every model is made once by the model registry (ModleFactory), which owns it for the life of
// the process.

#include <cstddef>
#include <string>

#include "Engine/Core/Object.h"

namespace kz {

class BaseModle : public engine::Object {
 public:
  // A model's own set-up, run by the registry right after construction; the base does nothing.
  virtual bool init() { return true; }
  // The base registers nothing.
  virtual bool registerMessages() { return true; }
  // Removes every registration of this model from the bus, whatever its type.
  virtual void cleanupRegisterMessages();
  virtual void cleanup() { cleanupRegisterMessages(); }
  // Forgets what belongs to the logged-in account when the connection is lost; the registry calls it on the
  // models that hold such state. The base keeps everything.
  virtual void resetAccountData() {}

  // The decimal text of the id ("%d"), the key of a data-table row; bounded by the buffer as snprintf is, and
  // returning what snprintf returns.
  static int idToStringKey(int id, char* buffer, size_t size);
  static std::string idToStringKey(int id);
};

}  // namespace kz
