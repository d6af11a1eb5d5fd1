#pragma once
// The two kinds of failure that end a click handler and reach the user through the error box:
// a text that cannot be read as a number, and a floating-point fault.
//
// The message is kept as text, not only as the C string what() gives: a field's text may hold a
// NUL, and the error box must show the whole of it.
#include <QString>

#include <stdexcept>
#include <string>

class VelmoraError : public std::runtime_error {
public:
    explicit VelmoraError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }

    const QString& message() const { return message_; }

private:
    QString message_;
};

class EConvertError : public VelmoraError {
public:
    using VelmoraError::VelmoraError;
};

class EMathError : public VelmoraError {
public:
    using VelmoraError::VelmoraError;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(QStringLiteral("Floating point overflow")) {}
};
