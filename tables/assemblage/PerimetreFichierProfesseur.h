#pragma once
// What a teacher's marks file carries: the records of the teacher's services, with their classes,
// groups, subjects, pupils of the school year, tests, marks and appraisals, and the school-life
// records of the pupils he is principal teacher of. Every table that holds people, their results or
// their school life is restricted to its set; the few nomenclatures that hold nobody's data and that
// the teacher's base needs (periods, labels, reasons, places...) go out whole.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tvl {

class TUniteTable;

struct PerimetreFichierProfesseur {
    // Per table tag, the sorted idents written; a tag absent from the map is written whole.
    std::map<std::string, std::vector<uint32_t>> Ensembles;
    // Per table tag, what is taken out of each record before it is written: the other teachers'
    // passwords stay at the school.
    std::map<std::string, std::function<void(void*)>> Retouches;
    // Nullptr: the whole table.
    const std::vector<uint32_t>* Ensemble(const std::string& tag) const;
    // Empty: the records go out as they are.
    std::function<void(void*)> Retouche(const std::string& tag) const;
};

// Fills the scope for the teacher current in the teachers table; every cursor is kept.
void CalculerPerimetreFichierProfesseur(PerimetreFichierProfesseur& perimetre);

// What a teacher's data holds at this moment: the distinct tests of his services, their marks, the
// appraisals of his services, the guidance wishes of the pupils of his classes in the school year.
struct ComptesDonneesProfesseur {
    int32_t Devoirs = 0, Notes = 0, Appreciations = 0, Orientations = 0;
};
ComptesDonneesProfesseur CompterDonneesProfesseur(uint32_t professeur);

// A table written whole in a teacher's file.
bool TableEntiereDansFichierProfesseur(const std::string& tag);

// The scope of the teacher's file being written, nullptr otherwise: the writer, the header's
// counts and the expected length all follow it.
extern const PerimetreFichierProfesseur* PerimetreEcriture;
// The number of records of the table that the write under way puts in the file.
uint32_t NombreEnregistrementsEcrits(const TUniteTable& unite);

// Installs the scope of the current teacher for the life of the guard.
class GardePerimetreEcriture {
public:
    GardePerimetreEcriture();
    ~GardePerimetreEcriture();
    GardePerimetreEcriture(const GardePerimetreEcriture&) = delete;
    GardePerimetreEcriture& operator=(const GardePerimetreEcriture&) = delete;

private:
    PerimetreFichierProfesseur perimetre_;
    const PerimetreFichierProfesseur* ancien_;
};

} // namespace tvl
