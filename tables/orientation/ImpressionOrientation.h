#pragma once
// What the guidance printouts read of the base, as values: a pupil's heading (names, class of the
// year, its level and period scheme, training module, first two options, appeal), the pupils of
// classes in the printed order, an option combination's printed text, and the orientations offered
// after a level with their specialities, options and receiving establishments.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct EleveImpOrientation {
    bool Existe = false;
    uint32_t Eleve = 0, Classe = 0, Niveau = 0;
    std::string Nom, Prenom, NomClasse, Formation, Options;
    uint8_t GenrePeriodes = 0; // the class's: 1 trimesters, 2 semesters, 3 the year; 0 no class
    bool Appel = false;
};
// The pupil with his class over the school year (its first day and 364 days later).
EleveImpOrientation LireEleveImpOrientation(uint32_t eleve);

// The pupils, each once, ordered by their class's name over the school year, then by name and
// first name; a pupil gone is left out.
std::vector<uint32_t> TrierElevesImpOrientation(const std::vector<uint32_t>& eleves);
// The pupils of the classes between the dates, each once.
std::vector<uint32_t> ElevesDesClassesImpOrientation(const std::vector<uint32_t>& classes, double debut, double fin);

// An option combination of up to three codes: the first alone; with a second, the first 8
// characters of each joined by " - "; with a third, the first 5 of each of the three.
std::string TexteOptionImpOrientation(const std::string& code1, const std::string& code2, const std::string& code3);
std::string TexteOptionImpOrientation(uint32_t option);

struct OptionListeImpOrientation {
    uint32_t Option = 0;
    std::string Texte;
    std::vector<uint32_t> Etablissements; // identifier order
};
struct SpecialiteListeImpOrientation {
    uint32_t Specialite = 0;
    std::string Libelle;
    std::vector<OptionListeImpOrientation> Options; // code order
};
struct OrientationListeImpOrientation {
    uint32_t Orientation = 0;
    std::string Libelle;
    std::vector<SpecialiteListeImpOrientation> Specialites; // label order
};
// The orientations linked to the level, in label order.
std::vector<OrientationListeImpOrientation> ListeOrientationsImpOrientation(uint32_t niveau);

struct EtablissementImpOrientation {
    bool Existe = false;
    uint32_t Ident = 0;
    std::string Nom, Ville, Departement;
    std::string Langues; // first foreign languages in label order, joined by ", "
};
EtablissementImpOrientation LireEtablissementImpOrientation(uint32_t etablissement);

} // namespace tvl
