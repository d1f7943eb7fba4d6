#pragma once
// The changes of a course that travel as orders, carried out where the shared data live: its weeks,
// its roll-call weeks, its place and duration. Each order carries the course's ident. The client
// operations build the order for the course table's current course.
#include <cstdint>
#include <memory>

#include "foundation/ArrayOfDomaine.h"
#include "recordstore/OrdresReseau.h"

namespace tvl {

class TOrdreModifierDomaineCoursDeCours : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreModifierDomaineCoursDeCours)
public:
    explicit TOrdreModifierDomaineCoursDeCours(TVierge v) : TOrdreReseauTavelin(v) {}
    TOrdreModifierDomaineCoursDeCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
    TErreur* Executer() override;

private:
    std::unique_ptr<TFixedArrayOfTypeDomaine> possede_;
};

class TOrdreModifierDomaineAppelDeCours : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreModifierDomaineAppelDeCours)
public:
    explicit TOrdreModifierDomaineAppelDeCours(TVierge v) : TOrdreReseauTavelin(v) {}
    TOrdreModifierDomaineAppelDeCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
    TErreur* Executer() override;

private:
    std::unique_ptr<TFixedArrayOfTypeDomaine> possede_;
};

class TOrdreModifierPlaceDureeDeCours : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierPlaceDureeDeCours)
public:
    explicit TOrdreModifierPlaceDureeDeCours(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierPlaceDureeDeCours(uint32_t cours, uint32_t place, uint32_t duree);
    TErreur* Executer() override;
};

// On the current course; True when the order came back without error.
bool CoursModifierSemaines(const TypeDomaineHebdomadaire& semaines);
bool CoursModifierSemainesAppel(const TypeDomaineHebdomadaire& semaines);
bool CoursModifierPlaceDuree(uint32_t place, uint32_t duree);

void InitialiserOrdresCours();
void FinaliserOrdresCours();

} // namespace tvl
