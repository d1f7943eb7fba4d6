#pragma once
// What the screens ask of communication (letters, their templates), installed by it.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

struct Eleve;

struct CommunicationPourEcrans {
    // The letters tab is active (the pupils list then lists nobody); unset, no.
    std::function<bool()> OngletCourriersActif = [] { return false; };
    // The text of a letter template's category; unset, its number.
    std::function<std::string(int32_t categorie)> TexteCategorieLettreType = [](int32_t n) { return std::to_string(n); };
    // The sending of text messages was interrupted by the user: the connection is cut; unset, nothing.
    std::function<void()> CouperConnexionSms = [] {};
    // The pupil's identity changed (his record before and after): the letters archived for him
    // follow it; unset, nothing is archived to follow.
    std::function<void(const Eleve& avant, const Eleve& apres)> ActualiserCourriersArchivesEleve =
        [](const Eleve&, const Eleve&) {};
    // The absence letters' mail-merge screen exists, for the attendance tab to show its page; unset,
    // no: the page stays hidden whatever the rights say.
    std::function<bool()> PublipostageAbsencesOffert = [] { return false; };
    // A letter template's name and category number; unset, none: False.
    std::function<bool(uint32_t lettre, std::string& nom, int32_t& categorie)> LireLettreType =
        [](uint32_t, std::string&, int32_t&) { return false; };
};
extern CommunicationPourEcrans CommunicationEcrans;

} // namespace tvl
