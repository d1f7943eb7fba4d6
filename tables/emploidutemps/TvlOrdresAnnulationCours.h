#pragma once
// The orders of the course cancellations (create, change the weeks, delete one, delete an array)
// and the client operations that build them. A course's deletion takes its cancellations here, at
// the course's before-deletion event.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ArrayOfDomaine.h"
#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreCreerAnnulationCours : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreCreerAnnulationCours)
public:
    explicit TOrdreCreerAnnulationCours(TVierge v) : TOrdreReseauTavelin(v) {}
    // The course and a positive cause (a teacher absence) by record number; codes as they are.
    TOrdreCreerAnnulationCours(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines);
    TErreur* Executer() override;

private:
    std::unique_ptr<TFixedArrayOfTypeDomaine> possede_;
};

class TOrdreModifierDomaineAnnulationCours : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreModifierDomaineAnnulationCours)
public:
    explicit TOrdreModifierDomaineAnnulationCours(TVierge v) : TOrdreReseauTavelin(v) {}
    TOrdreModifierDomaineAnnulationCours(uint32_t annulation, const TypeDomaineHebdomadaire& semaines);
    TErreur* Executer() override;

private:
    std::unique_ptr<TFixedArrayOfTypeDomaine> possede_;
};

class TOrdreSupprimerAnnulationCours : public TOrdreReseau {
    TVL_CLASSE(TOrdreSupprimerAnnulationCours)
public:
    explicit TOrdreSupprimerAnnulationCours(TVierge v) : TOrdreReseau(v) {}
    explicit TOrdreSupprimerAnnulationCours(uint32_t annulation);
    TErreur* Executer() override;
};

class TOrdreSupprimerTableauAnnulationCours : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreSupprimerTableauAnnulationCours)
public:
    explicit TOrdreSupprimerTableauAnnulationCours(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of idents is owned by the order.
    explicit TOrdreSupprimerTableauAnnulationCours(TTableauIndices* idents);
    ~TOrdreSupprimerTableauAnnulationCours() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

// On success the table is on the new cancellation.
bool AnnulationCoursCreer(uint32_t cours, int32_t cause, const TypeDomaineHebdomadaire& semaines);
// On the current cancellation.
bool AnnulationCoursModifierSemaines(const TypeDomaineHebdomadaire& semaines);
bool AnnulationCoursSupprimer();
// True for an empty list; cursor kept.
bool AnnulationsCoursSupprimerListe(const std::vector<uint32_t>& annulations);
// Every cancellation of the course table's current course, in one order.
bool AnnulationsCoursSupprimerDuCours();

void InitialiserOrdresAnnulationCours();
void FinaliserOrdresAnnulationCours();

} // namespace tvl
