#pragma once
// Sets a global (the service type, a switch) for the lifetime of a scope and restores the value it had
// before: `ScopedValue service(ServiceType, 1);` ... `service.Set(3);`.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value) : variable_(variable), saved_(variable) { variable_ = value; }
  explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}
  ~ScopedValue() { variable_ = saved_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

  void Set(T value) { variable_ = value; }

 private:
  T& variable_;
  T saved_;
};
