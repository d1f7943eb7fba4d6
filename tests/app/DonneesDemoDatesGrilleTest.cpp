// The dated records of the demonstration base (absences, lateness, tests, and an exclusion and a
// detention added to them) keep their calendar date and time of day when the school year's first
// date moves a week earlier, and when the time grid goes from 30 to 60 minutes a place and back,
// through the routines the school-year tab and the time-grid tab run; the same once the base is
// saved and reopened.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "BaseDemoEssai.h"
#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "admin/settings/GrilleHoraire.h"
#include "basefile/CreationBase.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/DureesPlaces.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

// A record as the user reads it: what, whose, from, to (minutes since 30/12/1899), and the stored
// report-card half-days of an absence.
using Date = std::tuple<std::string, uint32_t, int64_t, int64_t, int32_t>;

int64_t Minutes(double dateHeure) { return std::llround(dateHeure * 1440); }
int64_t MinutesPlace(uint32_t place, bool fin) { return Minutes(ConvertirPlaceEnDateHeure(place, fin)); }

std::vector<Date> DatesDeLaBase() {
    std::vector<Date> v;
    ParcourirNumeros(UniteAbsences().Table(), [&] {
        const Absence& a = AbsenceCourante();
        v.emplace_back("absence", a.Eleve, MinutesPlace(a.PlaceDebut, false),
                       a.PlaceFin == kPlaceOuverte ? -1 : MinutesPlace(a.PlaceFin, true), a.DJBulletin);
        return false;
    });
    ParcourirNumeros(UniteRetards().Table(), [&] {
        v.emplace_back("retard", RetardCourant().Eleve, MinutesPlace(RetardCourant().Place, false), 0, 0);
        return false;
    });
    ParcourirNumeros(UniteTableDevoirs().Table(), [&] {
        v.emplace_back("devoir", DevoirEnCours().Service, Minutes(DevoirEnCours().Date), 0, 0);
        return false;
    });
    ParcourirNumeros(UnitePunitions().Table(), [&] {
        const Punition& p = PunitionCourante();
        if (p.PlaceExclusion > 0) {
            const uint32_t debut = uint32_t(p.PlaceExclusion);
            v.emplace_back("exclusion", p.Eleve, MinutesPlace(debut, false), MinutesPlace(debut + uint32_t(p.Duree) - 1, true), 0);
        } else {
            // the detention's slot (from 1) as its time of day
            const int64_t heure = p.PlaceExecution > 0 ? MinutesPlace(uint32_t(p.PlaceExecution - 1), false) % 1440 : -1;
            v.emplace_back("retenue", p.Eleve, Minutes(p.DateExecution), heure, 0);
        }
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

// The records that differ, each with its value before and after, rather than two long lists.
std::string Ecarts(const std::vector<Date>& avant, const std::vector<Date>& apres) {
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

class DatesEtGrilleDemo : public essai_demo::BaseDemoOuverte {
protected:
    // The time-grid tab opened, its step chosen (0: one hour, 1: half an hour), then closed.
    static void ChangerPasCommeLOnglet(int pas) {
        QWidget hote;
        TPageGrilleHoraire page(&hote);
        page.ChangerPas(pas);
        page.AppliquerFermeture();
    }
    // The school-year tab: the first date moved, then the tab closed.
    static void DeplacerPremiereDateCommeLOnglet(double date) {
        const double origine = OrigineGrille();
        ChangerPremiereDateAnnee(DerniereDate() - date > 364, false, false, date, false, true);
        if (DerniereDate() > OrigineGrille() + 363) ModifierDateFinAnnee(OrigineGrille() + 363);
        ReinitialiserSemainesCourantes();
        RecalerDonneesSurNouvelleOrigine(origine);
    }
};

TEST_F(DatesEtGrilleDemo, ChaqueEnregistrementGardeSaDateEtSonHeure) {
    ASSERT_EQ(MinutesParPlace(), 30);
    EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, 30) << "the base's step, as loaded";
    // an exclusion from the 9:00 course of the third Tuesday, and a detention at 9:00 that day
    if (NaturePunitionDeGenre(kGenrePunitionExclusion) == 0) NaturesPunitionCreerParDefaut();
    uint32_t eleve = 0;
    ParcourirNumeros(UniteAbsences().Table(), [&] { return (eleve = AbsenceCourante().Eleve) != 0; });
    ASSERT_NE(eleve, 0u);
    double mardi = PremiereDate() + 15;
    while (CalculerIndiceJourDate(mardi) != 1) mardi += 1;
    uint32_t place = 0;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(mardi, place));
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
    const std::vector<Date> avant = DatesDeLaBase();
    ASSERT_GT(avant.size(), 100u);

    const struct {
        const char* Etape;
        std::function<void()> Faire;
        int32_t Minutes;
    } etapes[] = {
        {"première date une semaine plus tôt", [] { DeplacerPremiereDateCommeLOnglet(PremiereDate() - 7); }, 30},
        {"grille d'une heure", [] { ChangerPasCommeLOnglet(0); }, 60},
        {"grille d'une demi-heure", [] { ChangerPasCommeLOnglet(1); }, 30},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.Etape);
        e.Faire();
        EXPECT_EQ(MinutesParPlace(), e.Minutes);
        EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, e.Minutes);
        EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
    }
    EXPECT_TRUE(messages.empty()) << messages.front();

    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, 30);
    EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
    FermerBase();
}

} // namespace
} // namespace tvl
