#pragma once

#include <string>
#include <string_view>

namespace qm::server {

/// What is kept of a password: a salt and a hash by scrypt, both as hexadecimal text.
struct Password {
    std::string salt;
    std::string hash;

    static Password of(std::string_view secret);
    /// Takes as long for a wrong secret as for the right one.
    bool matches(std::string_view secret) const;

    void fields(auto& field) { field("salt", salt)("hash", hash); }
};

/// The SHA-256 of a text, as hexadecimal: what is kept of an id that the state's file must not give away.
std::string digestOf(std::string_view text);

} // namespace qm::server
