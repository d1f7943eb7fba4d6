#pragma once
// What a school-life screen asks of the tables: one date range and one week set, the kind of event
// shown, and the selection criteria of the absence and lateness letters, passed as one request (the
// screens keep theirs, dialogs/EtatVieScolaire.h); the tests of a school-life record against the
// range, and the week sets of the school year counted from the grid origin.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

struct CriteresCourrier {
    double DateDebut = 0, DateFin = 0;
    uint8_t ToutesLesLignes = 0;
    uint8_t Recevable = 0;       // bit 0 yes, bit 1 no
    uint8_t EtatRegle = 0;       // 2 only the lines not settled, 3 settled too
    int32_t DureeMinimale = 0;   // an absence passes the duration filter when strictly longer
    uint8_t FiltreDuree = 0;
    uint8_t UniteDuree = 0;      // 0 course hours, 1 raw, 2 computed, 3 report-card half-days
    uint8_t MotifSante = 0;      // bit 0 yes, bit 1 no
    uint8_t HorsEtablissement = 0;
    uint8_t AutreDrapeau = 0;
    std::set<uint32_t> Motifs;   // 0: no reason
    uint8_t SansCourrier = 0;
    uint8_t Urgentes = 0;
    uint8_t AuMoinsNCourriers = 0;
    uint8_t SansReponse = 0;
    int32_t N = 0;
};

struct EtatVieScolaire {
    double DateDebut = 0, DateFin = 0;
    TypeDomaineHebdomadaire Semaines{};
    uint8_t GenreEvenement = 0; // 0 absences and lateness ... 5 boarding absences
    std::array<std::string, 6> Libelles;
    CriteresCourrier CriteresAbsences, CriteresRetards;
    void* Objets[2] = {nullptr, nullptr};
};

// The request's starting values: the current week as range and week set, and the letters' criteria.
void InitialiserFiltresVieScolaire(EtatVieScolaire& e);
void InitialiserSemaineVieScolaire(EtatVieScolaire& e);
void InitialiserDatesVieScolaire(EtatVieScolaire& e);
bool EstDansDatesVieScolaire(const EtatVieScolaire& e, double premier, double dernier);
bool AbsenceDansDatesVieScolaire(const EtatVieScolaire& e);
bool AbsenceRepasDansDatesVieScolaire(const EtatVieScolaire& e);
bool RetardDansDatesVieScolaire(const EtatVieScolaire& e);
// The current lateness's day, as its first and last date; False without one (the lateness unit's).
bool DatesRetardCourant(double& debut, double& fin);
bool PassageInfirmerieDansDatesVieScolaire(const EtatVieScolaire& e);
bool AbsenceInternatDansDatesVieScolaire(const EtatVieScolaire& e);
// The items of the kind list and the index of the request's kind; the kind of an item's text.
void RemplirChoixGenreEvenement(EtatVieScolaire& e, std::vector<std::string>& items, int& index);
void ChoisirGenreEvenement(EtatVieScolaire& e, const std::string& texte);
// The current pupil has events of the kind (0: absences, lateness, meals or boarding) in [de, a].
bool EleveADesEvenementsDuGenre(uint8_t genre, double de, double a);

// A week-set control of the school year: its first day (short date) and its number of weeks.
void ParametresSemainesAnnee(std::string& premierJour, int32_t& nombreSemaines);
void DomaineSemaineDuJour(TypeDomaineHebdomadaire& semaines);
void SemaineEnTexte(int32_t n, std::string& texte);
uint8_t DomaineDonnerTypeQuinzaine(const TypeDomaineHebdomadaire& semaines);
// The dates of a week set: DomaineDonnerDates, SemainesDonnerDates (tables/temps/CalendrierAnnee.h).

void InitialiserVieScolaire();
void FinaliserVieScolaire();

} // namespace tvl
