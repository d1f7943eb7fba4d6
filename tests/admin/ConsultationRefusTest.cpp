// A station in consultation, chosen at the opening by a consultation user's login or forced since,
// refuses every change with the consultation message before anything moves in its memory: the
// header's flags and the calendar, the settings screens' own writes, the orders and the tables'
// record writers that bypass their unit. The base opened again holds what it held.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/consultation/ModesConsultation.h"
#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "admin/settings/ChoixDatesAcademie.h"
#include "admin/settings/Etablissement.h"
#include "admin/settings/GrilleHoraire.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetBases.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/EssaiTables.h"
#include "tables/OrdresTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

std::string DateEnTexte(double d) { return std::to_string(d); }

uint32_t NumeroProfesseurNomme(const std::string& nom) {
    TTableStockage* t = UniteProfesseurs().Table();
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
        if (ProfesseurCourant().Nom.Texte() == nom) return StockageNumeroRecordCourant(t);
    return 0;
}

class PosteEnConsultation : public ::essai::BaseSurDisque {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages_{ProcAfficherMessage};
    ::essai::GardeCrochet<AdministrationPourDonnees> gardeAdministration_{AdministrationDonnees};
    ::essai::ConnexionEssai connexion;
    std::vector<std::string> messages;

    void SetUp() override {
        PreparerCoquille();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        ::essai::InstallerInterlocuteurLocal();
        choix = Chemin("Refus.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        ASSERT_TRUE(ModifierNumeroGenerationProfesseur(3));
        ASSERT_TRUE(CreerClasse("6A"));
        // a consultation mode with its password, for the reset to the defaults to have something to undo
        ASSERT_TRUE(ChangerHorsEnregistrements(0, [] {
            ParametresBaseCourante().Consultation[0].MotDePasse = CoderMotDePasseModeConsultation("VISITE");
        }));
        ASSERT_TRUE(EnregistrerBase(0));
    }
    // Closes the base, logs the user in and opens the base again, as the program does.
    void Rouvrir(::essai::CompteEssai compte) {
        FermerBase();
        ASSERT_FALSE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(compte));
        ASSERT_TRUE(OuvrirBase(Chemin("Refus.TVL"), false)) << (messages.empty() ? "" : messages.back());
    }
};

struct EcrivainRefuse {
    const char* nom;
    std::function<void()> changer;
    std::function<std::string()> lire;
};

std::vector<EcrivainRefuse> Ecrivains() {
    const auto professeur = [] {
        const uint32_t n = NumeroProfesseurNomme("MARTIN");
        return n != 0 && StockageAllerAuRecord(UniteProfesseurs().Table(), n);
    };
    const auto calendrier = [] {
        const CalendrierBase c = LireCalendrier();
        std::string t = DateEnTexte(c.PremierJour) + " " + DateEnTexte(c.DernierJour) + " " + DateEnTexte(c.NotationDebut) + " " +
                        DateEnTexte(c.NotationFin);
        for (double b : c.Bornes) t += " " + DateEnTexte(b);
        return t + " " + AnneeScolaire();
    };
    return {
        {"premier jour de la semaine", [] { FixerPremierJourSemaine(PremierJourSemaine() == 5 ? 4 : 5); },
         [] { return std::to_string(PremierJourSemaine()); }},
        {"grille figée", [] { AdministrationDonnees.FixerGrilleHoraireFigee(!GeleParametreGrille()); },
         [] { return std::to_string(GeleParametreGrille()); }},
        {"grille figée directement", [] { FixerGeleParametreGrille(!GeleParametreGrille()); },
         [] { return std::to_string(GeleParametreGrille()); }},
        {"durée d'une heure", [] { FixerDureeHeure(DureeHeure() + 5); }, [] { return std::to_string(DureeHeure()); }},
        {"dernière date", [] { ModifierDerniereDate(DerniereDate() - 7); }, calendrier},
        {"ordre de la dernière date",
         [] { OrdreReussi(new TOrdreModifierDerniereDateAnneeScolaire(DerniereDate() - 14), "TvlEleveModificationNonFaite"); },
         calendrier},
        {"fin de l'année", [] { ModifierDateFinAnnee(DerniereDate() - 3); }, calendrier},
        {"calendrier écrit",
         [] {
             CalendrierBase c = LireCalendrier();
             c.NotationFin -= 10;
             c.Bornes[0] += 1;
             EcrireCalendrier(c);
         },
         calendrier},
        {"première date de l'année", [] { ChangerPremiereDateAnnee(false, true, false, PremiereDate() + 7, false, true); },
         calendrier},
        {"modes de consultation par défaut", [] { ModesConsultationParDefaut(); }, [] { return MotDePasseModeConsultation(0); }},
        {"adresse de l'établissement", [] { EnregistrerChampIdentite(ciAdresse1, "3 rue des Lilas"); },
         [] { return AdresseEtablissement(); }},
        {"jours fériés nationaux", [] { CalculerJoursFeriesNationaux(); },
         [] { return std::to_string(UniteJoursFeries().Compter()); }},
        {"numéro de génération",
         [professeur] {
             if (professeur()) ModifierNumeroGenerationProfesseur(9);
         },
         [professeur] { return professeur() ? std::to_string(ProfesseurCourant().NumeroGeneration) : "?"; }},
        {"création d'un professeur", [] { CreerProfesseur("DURAND", "Luc"); },
         [] { return std::to_string(UniteProfesseurs().Compter()); }},
        {"création d'une classe", [] { CreerClasse("5B"); }, [] { return std::to_string(UniteClasses().Compter()); }},
    };
}

// A consultation user's login opens the base in consultation: each writer is refused with the
// consultation message, once, and the value stays in memory and in the files.
TEST_F(PosteEnConsultation, ChoisieParLaConnexionChaqueEcritureRefusee) {
    Rouvrir(::essai::kConsultation);
    ASSERT_TRUE(ReseauEnConsultation());
    const std::vector<EcrivainRefuse> cas = Ecrivains();
    std::vector<std::string> avant;
    for (const EcrivainRefuse& c : cas) avant.push_back(c.lire());
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].nom);
        messages.clear();
        cas[i].changer();
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("netmodifConsChoisie")});
        EXPECT_EQ(cas[i].lire(), avant[i]);
    }
    EXPECT_FALSE(BaseModifiee());
    Rouvrir(::essai::kSecretaire);
    ASSERT_FALSE(ReseauEnConsultation());
    for (size_t i = 0; i < cas.size(); ++i) EXPECT_EQ(cas[i].lire(), avant[i]) << cas[i].nom;
    // the same writers in modification do change the base: the cases above test something
    for (const EcrivainRefuse& c : cas) {
        const std::string lu = c.lire();
        c.changer();
        EXPECT_NE(c.lire(), lu) << c.nom;
    }
}

// Forced into consultation while the time grid is open as the supervisor left it, the page's
// controls still answer the keyboard and the mouse: each change is refused with the forced
// consultation's message and the control shows the base's value again.
TEST_F(PosteEnConsultation, ForceePendantLaGrilleHoraire) {
    Rouvrir(::essai::kSuperviseur);
    QWidget hote;
    hote.resize(746, 448);
    hote.show();
    auto* page = new TPageGrilleHoraire(&hote);
    page->setGeometry(0, 0, 746, 448);
    page->show();
    QApplication::processEvents();
    ASSERT_TRUE(page->Modifiable());
    const int32_t premierJour = PremierJourSemaine(), placesParHeure = PlacesParHeure();
    const bool pleines = page->CaseHeuresPleines->isChecked();
    const int jour = page->ComboPremierJour->currentIndex();
    messages.clear();
    PasserEnConsultationForcee();
    ASSERT_TRUE(ReseauEnConsultation());
    messages.clear();

    page->ComboPremierJour->setFocus();
    QTest::keyClick(page->ComboPremierJour, Qt::Key_Down);
    EXPECT_EQ(page->ComboPremierJour->currentIndex(), jour);
    QTest::mouseClick(page->CaseHeuresPleines, Qt::LeftButton);
    EXPECT_EQ(page->CaseHeuresPleines->isChecked(), pleines);
    QRadioButton* autrePas = page->BoutonsPas[placesParHeure == 1 ? 1 : 0];
    QTest::mouseClick(autrePas, Qt::LeftButton, {}, QPoint(6, autrePas->height() / 2));
    EXPECT_FALSE(autrePas->isChecked());
    EXPECT_EQ(messages, std::vector<std::string>(3, TraduireCle("netmodifCons")));
    EXPECT_EQ(PremierJourSemaine(), premierJour);
    EXPECT_EQ(PlacesParHeure(), placesParHeure);
    test::SauverImage(&hote, "grille-horaire-consultation-forcee-superviseur");
    delete page;

    Rouvrir(::essai::kSuperviseur);
    EXPECT_FALSE(ReseauEnConsultation());
    EXPECT_EQ(PremierJourSemaine(), premierJour);
    EXPECT_EQ(PlacesParHeure(), placesParHeure);
}

} // namespace
