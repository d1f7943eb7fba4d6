#pragma once
// What the screens ask of the web publication (its information items and the families' answers),
// installed by the web folder from its own start. Unset: no item, no class or group linked, no answer.
#include <cstdint>
#include <functional>

namespace tvl {

// A family's answer to an information item, for a pupil.
struct ReponseInfoEleve {
    double Date = 0;       // the day it was given
    uint32_t Porte = 0;    // a field of the answer record carried for the answers screen
    uint64_t Choix = 0;    // bit n: choice n (0 to 55)
    uint8_t Drapeau = 0;
};

// What the web publication lets the notebook publish: files, links, and the largest file (thousands
// of bytes, 0 when the publication sets none).
struct PublicationCahierWeb {
    bool PublierDocuments = true;
    bool PublierUrl = true;
    int32_t TailleDocument = 0;
};

struct WebPourEcrans {
    // The kind of the current information item (1: a flat display of its answers).
    std::function<uint8_t()> GenreInfoCourante = [] { return uint8_t(0); };
    // The classes (the groups) linked to the current item, as record numbers, until the action
    // answers True.
    std::function<void(const std::function<bool(uint32_t classe)>& action)> InfoParcourirClasses =
        [](const std::function<bool(uint32_t)>&) {};
    std::function<void(const std::function<bool(uint32_t groupe)>& action)> InfoParcourirGroupes =
        [](const std::function<bool(uint32_t)>&) {};
    // The pupil's answer to the current item (pupil by record number); False when he gave none.
    std::function<bool(uint32_t eleve, ReponseInfoEleve& reponse)> ReponseEleve = [](uint32_t, ReponseInfoEleve&) {
        return false;
    };
    // The notebook's publication options; unset, nothing is suspended.
    std::function<PublicationCahierWeb()> OptionsPublicationCahier = [] { return PublicationCahierWeb{}; };
    // Whether an item is published in a web space (2 the parents', 3 the pupils'; item 34 the
    // national-exam sheet): 1 published, 0 not, -1 while the publication is not there, and the screens
    // then hide its boxes. Its change answers False when refused: the last item published under a
    // tab stays published.
    std::function<int(uint8_t espace, uint32_t item)> PublicationLireOption = [](uint8_t, uint32_t) { return -1; };
    std::function<bool(bool etat, uint8_t espace, uint32_t item)> PublicationModifierOption = [](bool, uint8_t, uint32_t) {
        return false;
    };
};
extern WebPourEcrans WebEcrans;

} // namespace tvl
