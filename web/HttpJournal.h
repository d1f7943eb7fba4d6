#pragma once
// The description of one of the web server's journals: its folder, its fixed code, its name and how
// its files are named. This program creates it for the request buffer and writes no journal.
#include <string>

namespace tvl {

class THttpJournal {
public:
    THttpJournal(std::string nom, std::string extension, std::string prefixe);

    static constexpr char kDossier[] = "journaux";
    // Fixed code of 14 upper-case letters and digits; its use lies with the web server.
    static constexpr char kCode[] = "TAVELINJOURNAL";

    const std::string Dossier;
    const std::string Code;
    const std::string Nom;
    const std::string Prefixe;
    const std::string Extension;
};

} // namespace tvl
