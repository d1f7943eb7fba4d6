#pragma once
// The exception classes that the system's code raises where an operation "raises": a base class
// carrying a Windows-1252 message, and the few kinds the foundation names.
#include <stdexcept>
#include <string>

namespace tvl::rtl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A stream could not deliver what a reader expected (cut-off block, bad length, unknown class...).
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// An object is not of the class a checked cast asked for.
class EInvalidCast : public Exception {
public:
    EInvalidCast() : Exception("Transtypage incorrect") {}
    using Exception::Exception;
};

// A position, count or capacity outside a list's range.
class EListError : public Exception {
public:
    using Exception::Exception;
};

} // namespace tvl::rtl
