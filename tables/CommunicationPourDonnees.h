#pragma once
// What the data layers ask of the letters of communication.
#include <functional>
#include <string>

namespace tvl {

struct CommunicationPourDonnees {
    // Deletes the letter file of that name (a template's ".COU" or an archived letter); true when
    // deleted. None while communication/ is not built: the file stays.
    std::function<bool(const std::string& nom)> SupprimerFichierCourrier = [](const std::string&) { return false; };
};
extern CommunicationPourDonnees CommunicationDonnees;

} // namespace tvl
