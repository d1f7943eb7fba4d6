// What a teacher logged in by name may write through the school-life and notebook routines, whatever
// screen calls them: absences and lateness of the pupils she teaches, the work to do of her own
// courses' entries; every other write refused inside the routine, nothing stored. The staff write
// them all.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/VclDialogue.h"
#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/EssaiCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

class EcrituresDuProfesseur_ : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    std::vector<std::string> messages;
    essai::ConnexionEssai connexion;
    uint32_t absenceClara = 0, retardClara = 0, cahierLatin = 0, cahierMaths = 0, travailMaths = 0;

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        essai::EssaiEmploiDuTemps::SetUp();
        // the teachers' profiles of a new base: the first, that every new teacher is given, lets
        // them in as teachers
        if (UniteAutorisationsProf().Compter() == 0) CreerAutorisationsProfParDefaut();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // made by the staff: CLARA's absence and lateness on Friday 11 September, an entry of
        // MARTIN's Latin and one of DUPONT's maths with its work
        ASSERT_TRUE(AbsenceCreer(e.clara, 0, Q::Place(11, 0), Q::Place(11, 1), 0));
        absenceClara = StockageNumeroRecordCourant(UniteAbsences().Table());
        ASSERT_TRUE(RetardCreer(e.clara, Q::Place(11, 2), 0, 0, "", 10));
        retardClara = StockageNumeroRecordCourant(UniteRetards().Table());
        ASSERT_TRUE(CreerCahierDeTexte("Declinaisons", e.vendrediLatin, essai::Semaines({2})));
        cahierLatin = CahierDeTexteNumeroCourant();
        ASSERT_TRUE(CreerCahierDeTexte("Fractions", e.mardi, essai::Semaines({2})));
        cahierMaths = CahierDeTexteNumeroCourant();
        ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, cahierMaths, Q::Jour(15)));
        travailMaths = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    }

    // Every absence, lateness and work to do as stored, for the comparison before and after a write.
    static std::string Etat() {
        std::ostringstream s;
        UniteAbsences().Parcourir(1, [&] {
            const Absence& a = AbsenceCourante();
            s << "A" << a.Eleve << ':' << a.PlaceDebut << '-' << a.PlaceFin << ' ';
            return false;
        });
        UniteRetards().Parcourir(1, [&] {
            const Retard& r = RetardCourant();
            s << "R" << r.Eleve << ':' << r.Place << ':' << r.Duree << ' ';
            return false;
        });
        UniteTravauxAFaire().Parcourir(1, [&] {
            const auto t = LireEnregistrement<TravailAFaire>(StockageNumeroRecordCourant(UniteTravauxAFaire().Table()));
            s << "T" << t->CahierDeTexte << ':' << t->Libelle.Texte() << ' ';
            return false;
        });
        return s.str();
    }
    static bool Sur(TUniteTable& u, uint32_t numero) { return StockageAllerAuRecord(u.Table(), numero); }
};

// MARTIN teaches only the LATIN group (ALICE and BRUNO): CLARA, in 6A then 5B, is none of his pupils,
// and the Tuesday maths none of his courses.
TEST_F(EcrituresDuProfesseur_, LeProfesseurNEcritQuePourSesElevesEtSesCours) {
    const struct Cas {
        const char* geste;
        std::function<bool()> ecrire;
        bool permis; // for MARTIN
    } cas[] = {
        {"ALICE's absence", [&] { return AbsenceCreer(e.alice, 0, Q::Place(14, 0), Q::Place(14, 1), e.martin); }, true},
        {"CLARA's absence", [&] { return AbsenceCreer(e.clara, 0, Q::Place(14, 0), Q::Place(14, 1), e.martin); }, false},
        {"CLARA's absence ended later", [&] { return Sur(UniteAbsences(), absenceClara) && AbsenceModifierPlaceFin(Q::Place(11, 3)); }, false},
        {"CLARA's absence deleted", [&] { return Sur(UniteAbsences(), absenceClara) && AbsenceSupprimer(); }, false},
        {"ALICE's lateness", [&] { return RetardCreer(e.alice, Q::Place(14, 2), 0, e.martin, "", 5); }, true},
        {"CLARA's lateness", [&] { return RetardCreer(e.clara, Q::Place(14, 2), 0, e.martin, "", 5); }, false},
        {"CLARA's lateness lengthened", [&] { return Sur(UniteRetards(), retardClara) && RetardModifierDuree(20); }, false},
        {"CLARA's lateness deleted", [&] { return Sur(UniteRetards(), retardClara) && RetardSupprimer(); }, false},
        {"work on his Latin entry", [&] { return CreerTravailAFaire("Version", kTravailAFaire, cahierLatin, Q::Jour(18)); }, true},
        {"work on the maths entry", [&] { return CreerTravailAFaire("Intrus", kTravailAFaire, cahierMaths, Q::Jour(18)); }, false},
        {"the maths work renamed", [&] { return Sur(UniteTravauxAFaire(), travailMaths) && ModifierLibelleTravailAFaire("Change"); }, false},
        {"the maths work deleted",
         [&] {
             if (!Sur(UniteTravauxAFaire(), travailMaths)) return false;
             SupprimerTravailAFaire();
             return !EnregistrementExiste(UniteTravauxAFaire(), travailMaths);
         },
         false},
    };
    ASSERT_TRUE(connexion.ConnecterProfesseur("MARTIN", essai::kSuperviseur.MotDePasse)) << (messages.empty() ? "" : messages.back());
    ASSERT_EQ(ProfesseurConnecte, e.martin);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.geste);
        const std::string avant = Etat();
        EXPECT_EQ(c.ecrire(), c.permis);
        if (c.permis) EXPECT_NE(Etat(), avant);
        else EXPECT_EQ(Etat(), avant) << "nothing stored";
    }
    // the staff, logged in again, write what he could not
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_FALSE(ProfesseurIndividuelConnecte());
    for (const Cas& c : cas) {
        if (c.permis) continue;
        SCOPED_TRACE(std::string("staff: ") + c.geste);
        const std::string avant = Etat();
        EXPECT_TRUE(c.ecrire());
        EXPECT_NE(Etat(), avant);
    }
}

} // namespace
} // namespace tvl
