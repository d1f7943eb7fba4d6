#pragma once
// The dated records of an open base as a user reads them (what, whose, from, to, and an absence's
// report-card half-days), or as the tables hold them, and the records that differ between two
// readings, each with its value before and after, rather than two long lists. With a few dated
// records of the kinds the demonstration base lacks, added on its pupils, teachers and subjects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl::essai_dates {

using Date = std::tuple<std::string, uint32_t, int64_t, int64_t, int32_t>;

inline int64_t Minutes(double dateHeure) { return std::llround(dateHeure * 1440); }

// The calendar reading: a place as its date and time in minutes since 30/12/1899; the raw one: the
// place itself, a date as its day.
struct Lecture {
    bool Calendaire = true;
    int64_t Place(uint32_t place, bool fin) const { return Calendaire ? Minutes(ConvertirPlaceEnDateHeure(place, fin)) : int64_t(place); }
    int64_t Jour(double date) const { return Calendaire ? Minutes(date) : int64_t(date); }
};

inline std::vector<Date> DatesDeLaBase(Lecture l = {}) {
    std::vector<Date> v;
    ParcourirNumeros(UniteAbsences().Table(), [&] {
        const Absence& a = AbsenceCourante();
        v.emplace_back("absence", a.Eleve, l.Place(a.PlaceDebut, false), a.PlaceFin == kPlaceOuverte ? -1 : l.Place(a.PlaceFin, true),
                       a.DJBulletin);
        return false;
    });
    ParcourirNumeros(UniteRetards().Table(), [&] {
        v.emplace_back("retard", RetardCourant().Eleve, l.Place(RetardCourant().Place, false), 0, 0);
        return false;
    });
    ParcourirNumeros(UniteTableDevoirs().Table(), [&] {
        v.emplace_back("devoir", DevoirEnCours().Service, l.Jour(DevoirEnCours().Date), 0, 0);
        return false;
    });
    ParcourirNumeros(UnitePunitions().Table(), [&] {
        const Punition& p = PunitionCourante();
        if (p.PlaceExclusion > 0) {
            const uint32_t debut = uint32_t(p.PlaceExclusion);
            v.emplace_back("exclusion", p.Eleve, l.Place(debut, false), l.Place(debut + uint32_t(p.Duree) - 1, true), 0);
        } else {
            // the detention's slot (from 1) as its time of day
            const int64_t heure = p.PlaceExecution > 0 ? Minutes(ConvertirPlaceEnDateHeure(uint32_t(p.PlaceExecution - 1), false)) % 1440 : -1;
            v.emplace_back("retenue", p.Eleve, l.Jour(p.DateExecution), l.Calendaire ? heure : p.PlaceExecution, 0);
        }
        return false;
    });
    ParcourirNumeros(UniteAbsencesProfesseurs().Table(), [&] {
        const AbsenceProfesseur& a = AbsenceProfesseurCourante();
        v.emplace_back("absence professeur", a.Professeur, l.Place(uint32_t(a.PremierePlace), false), l.Place(uint32_t(a.DernierePlace), true),
                       0);
        return false;
    });
    ParcourirNumeros(UniteDispenses().Table(), [&] {
        const Dispense& d = DispenseCourante();
        v.emplace_back("dispense", d.Eleve, l.Jour(d.Debut), l.Jour(d.Fin), int32_t(d.Matiere));
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

inline std::string Ecarts(const std::vector<Date>& avant, const std::vector<Date>& apres) {
    auto texte = [](const Date& d) {
        return std::get<0>(d) + " " + std::to_string(std::get<1>(d)) + " " + std::to_string(std::get<2>(d)) + "-" +
               std::to_string(std::get<3>(d)) + " dj " + std::to_string(std::get<4>(d));
    };
    std::string s;
    std::vector<Date> perdus, nouveaux;
    std::set_difference(avant.begin(), avant.end(), apres.begin(), apres.end(), std::back_inserter(perdus));
    std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::back_inserter(nouveaux));
    for (const Date& d : perdus) s += "\n  avant : " + texte(d);
    for (const Date& d : nouveaux) s += "\n  après : " + texte(d);
    return s;
}

// The first record number of a table, 0 when it is empty.
inline uint32_t PremierNumero(TTableStockage* t) {
    uint32_t n = 0;
    ParcourirNumeros(t, [&] { return (n = StockageNumeroRecordCourant(t)) != 0; });
    return n;
}

// The pupil of the first absence, and the third Tuesday of the year with its first place.
struct JourDemo {
    uint32_t Eleve = 0;
    double Mardi = 0;
    uint32_t Place = 0;
};
inline void TrouverJourDemo(JourDemo& j) {
    ParcourirNumeros(UniteAbsences().Table(), [&] { return (j.Eleve = AbsenceCourante().Eleve) != 0; });
    ASSERT_NE(j.Eleve, 0u);
    j.Mardi = PremiereDate() + 15;
    while (CalculerIndiceJourDate(j.Mardi) != 1) j.Mardi += 1;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(j.Mardi, j.Place));
}

// On the pupil of the first absence, from the third Tuesday of the year: an exclusion from its
// 9:00 course and a detention at 9:00 that day; a teacher's absence that morning from 9:00 to 11:00,
// another from Thursday 15:00 to Friday 10:00; an exemption of the first subject over October.
inline void AjouterDatesManquantes() {
    if (NaturePunitionDeGenre(kGenrePunitionExclusion) == 0) NaturesPunitionCreerParDefaut();
    JourDemo j;
    ASSERT_NO_FATAL_FAILURE(TrouverJourDemo(j));
    const uint32_t eleve = j.Eleve, place = j.Place;
    const double mardi = j.Mardi;
    // the grid starts at 8:00 and counts half-hours
    ASSERT_EQ(Minutes(ConvertirPlaceEnDateHeure(place + 2, false)) % 1440, 9 * 60);
    for (uint8_t genre : {kGenrePunitionExclusion, kGenrePunitionRetenue}) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = mardi;
        if (genre == kGenrePunitionExclusion) {
            r.PlaceExclusion = int32_t(place + 2);
            r.Duree = 2;
        } else {
            r.DateExecution = mardi;
            r.PlaceExecution = 3;
            r.Duree = 2;
        }
        ASSERT_TRUE(PunitionCreer(r, false));
    }
    const uint32_t professeur = PremierNumero(UniteProfesseurs().Table());
    ASSERT_NE(professeur, 0u);
    const int32_t ppj = PlacesParJourGrille();
    const int32_t mardiMatin = int32_t(place);
    for (auto [debut, fin] : {std::pair{mardiMatin + 2, mardiMatin + 5}, std::pair{mardiMatin + 2 * ppj + 14, mardiMatin + 3 * ppj + 3}}) {
        AbsenceProfesseur a{};
        a.Professeur = professeur;
        a.PremierePlace = debut;
        a.DernierePlace = fin;
        ASSERT_TRUE(CreerAbsenceProfesseur(a));
    }
    const uint32_t matiere = PremierNumero(UniteMatieres().Table());
    ASSERT_NE(matiere, 0u);
    int32_t annee = 0, mois = 0, jour = 0;
    DecoderDate(TDateTime(PremiereDate()), annee, mois, jour);
    const double octobre = EncoderDate(annee, 10, 1);
    ASSERT_TRUE(DispenseCreer(eleve, matiere, "", octobre, octobre + 30));
}

} // namespace tvl::essai_dates
