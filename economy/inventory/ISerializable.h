#pragma once

#include <string>

// An object that writes its state as a text record and reads it back.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual std::string Serialize() const = 0;
    // Whether the record could be read; a record that cannot changes nothing.
    virtual bool Deserialize(const std::string& data) = 0;
};
