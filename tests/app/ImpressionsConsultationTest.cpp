// The print command in a consultation mode: a consultation user logs in, the base opens and asks
// the mode's password, and the mode's "printouts" feature decides alone whether the command may be
// enabled, whatever printout or report-card panel would answer it.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "GardeCrochet.h"
#include "ModesConsultationEssai.h"
#include "UtilisateursEssai.h"
#include "print/ImpressionEssai.h"
#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "admin/consultation/ModesConsultation.h"
#include "admin/parameters/Parametres.h"
#include "basefile/CreationBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetBases.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/EssaiTables.h"

using namespace tvl;

namespace {

class ImpressionsConsultation : public ::essai::BaseSurDisque {
protected:
    void SetUp() override {
        PreparerCoquille();
        ::essai::InstallerInterlocuteurLocal();
        choix = Chemin("Modes.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(::essai::DefinirModesImpressions());
        ASSERT_TRUE(EnregistrerBase(0));
        // both sources of an answer say yes: the screen's printout and the report cards
        EditionsEcrans.LancerImpressionEcranCourant = [](bool) { return true; };
        NotesEcrans.TesterImpressionBulletins = [](bool) { return true; };
    }
    // Closes the base, logs the user in and opens it again as the program does; a consultation
    // mode's password is typed in the window the opening shows.
    void Rouvrir(::essai::CompteEssai compte, const char* motDePasse) {
        FermerBase();
        ASSERT_TRUE(connexion.Connecter(compte));
        int fenetres = 0;
        test::Repondeur<TFicheMotDePasse> mode([&](TFicheMotDePasse* f) {
            ++fenetres;
            f->Password->setFocus();
            QTest::keyClicks(f->Password, motDePasse);
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        });
        ASSERT_TRUE(OuvrirBase(Chemin("Modes.TVL"), false)) << (messages_.Textes.empty() ? "" : messages_.Textes.back());
        EXPECT_EQ(fenetres, *motDePasse ? 1 : 0);
    }
    static bool CommandeActive() { return RegistreCoquille().Active("PrintBtn"); }

    // the features of the mode last opened, put back after the test
    ::essai::GardeCrochet<TFonctionnalitesModeConsultation> gardeFonctionnalites_{FonctionnalitesConsultationCourantes};
    ::essai::GardeCrochet<EditionsPourEcrans> gardeEditions_{EditionsEcrans};
    ::essai::GardeCrochet<NotesPourEcrans> gardeNotes_{NotesEcrans};
    ::essai::ConnexionEssai connexion;
    test::MessagesScriptes messages_;
};

TEST_F(ImpressionsConsultation, LaFonctionnaliteDuModeDecide) {
    const struct {
        const char* nom;
        ::essai::CompteEssai compte;
        const char* motDePasse;
        bool consultation, active;
    } cas[] = {
        {"office user in modification", ::essai::kSecretaire, "", false, true},
        {"consultation mode with printouts", ::essai::kConsultation, "VISITE", true, true},
        {"consultation mode without printouts", ::essai::kConsultation, "PARENTS", true, false},
        // the consultation's limits do not follow the next opening in modification
        {"office user after it", ::essai::kSecretaire, "", false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Rouvrir(c.compte, c.motDePasse);
        EXPECT_EQ(ReseauEnConsultation(), c.consultation);
        EXPECT_EQ(AdministrationEcrans.AutoriseImpressions(), c.active);
        EXPECT_EQ(CommandeActive(), c.active);
    }
}

} // namespace
