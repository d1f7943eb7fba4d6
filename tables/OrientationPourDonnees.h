#pragma once
// What the pupils' guidance wishes ask of guidance. Unset: deleting a comment does nothing, a
// comment's pupil is unknown (the link is kept) and no teacher may bring wishes in a merge.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

struct OrientationPourDonnees {
    std::function<void(uint32_t commentaire)> SupprimerCommentaire = [](uint32_t) {};
    // The pupil (record number) a comment belongs to; 0 when unknown.
    std::function<uint32_t(uint32_t commentaire)> EleveDuCommentaire = [](uint32_t) { return 0u; };
    // The connected teacher may enter the guidance of the pupil of that Ident in a merge.
    std::function<bool(uint32_t identEleve)> ProfesseurPeutSaisir = [](uint32_t) { return false; };
    // The first and last dates of the guidance settings; unset, both 0: the wishes of the pupils of
    // a class changing level are not taken away.
    std::function<void(double& debut, double& fin)> DatesOrientation = [](double&, double&) {};
    // The guidance data of a level (record numbers) go to another in a repair of the classes' levels
    // by name; nothing by default.
    std::function<void(uint32_t ancien, uint32_t nouveau)> MettreAJourOrientationsNiveau = [](uint32_t, uint32_t) {};
    // The labels of a guidance, of a speciality and of an option, and the text of a guidance comment
    // (record numbers) that a report card prints; empty while guidance is not there.
    std::function<std::string(uint32_t orientation)> LibelleOrientation = [](uint32_t) { return std::string(); };
    std::function<std::string(uint32_t specialite)> LibelleSpecialite = [](uint32_t) { return std::string(); };
    std::function<std::string(uint32_t option)> LibelleOption = [](uint32_t) { return std::string(); };
    std::function<std::string(uint32_t commentaire)> TexteCommentaire = [](uint32_t) { return std::string(); };
};
extern OrientationPourDonnees OrientationDonnees;

} // namespace tvl
