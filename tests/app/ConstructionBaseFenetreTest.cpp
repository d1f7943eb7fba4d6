// The base construction assistant in the real main window, today being 15/12/2026: the start
// screen's button opens it on the empty base, every way with its command offered, each page that can
// be built shown by a click on its way (a picture of each goes to
// build/test-artifacts/assistant-construction-*.png), the empty base is built, its school year asked
// and the base saved, and
// last year's base (2026-2027) becomes the 2027-2028 base through the cleaning dialog, validated with
// the mouse: pupils and classes kept, memberships and holidays gone, last year's files untouched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/EcnNettoyage.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/NettoyageBase.h"
#include "controls/Ecran.h"
#include "controls/QzHtmlLite.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "foundation/DateHeure.h"
#include "platform/windows/CodePages.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"

using namespace tvl;

namespace {

class Construction : public essai_coquille::FenetreEssai {
protected:
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    ::essai::GardeCrochet<HorlogeFichierBase> horloge{HorlogeBase};
    ::essai::GardeCrochet<OptionsNettoyage> nettoyage{OptionsNettoyageBase};
    std::vector<std::string> pages;
    std::optional<std::string> nouveauNom, ancienneBase;
    uint32_t classes = 0;

    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    void SetUp() override {
        HorlogeBase.Maintenant = [] { return EncoderDate(2026, 12, 15) + 0.4; };
        OptionsNettoyageBase = {};
        OuvrirFenetre(1100, 720);
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) { return nouveauNom; };
        CoquilleDonnees.ChoisirFichier = [this](const std::string&, const std::string&, const std::string&) { return ancienneBase; };
    }
    static uint32_t Nombre(const char* tag) {
        TUniteTable* u = UniteParTag(tag);
        return u && u->Table() ? u->Compter() : 0;
    }
    static void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    std::map<std::string, QByteArray> Empreintes(const std::string& prefixe) const {
        std::map<std::string, QByteArray> e;
        for (const QFileInfo& i : QDir(dossier.path()).entryInfoList(QDir::Files)) {
            if (!i.fileName().startsWith(QString::fromStdString(prefixe))) continue;
            QFile f(i.absoluteFilePath());
            if (f.open(QIODevice::ReadOnly)) e[i.fileName().toStdString()] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        }
        return e;
    }

    // Last year's base on disk, made through the menu's new base and closed: 2026-2027 from Monday
    // 31/08/2026, two classes, three pupils placed for the year, a holiday.
    void AnneeDerniere() {
        nouveauNom = Chemin("Lycee2026.TVL");
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau", 0));
        ASSERT_TRUE(BaseChargee());
        // inside a bracket: each one reads the shared base's header again, and writes it when it closes
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 8, 31);
        c.DernierJour = EncoderDate(2027, 7, 3);
        EcrireCalendrier(c);
        CalculerBornesPeriodesParDefaut(false);
        ParametresBaseCourante().LibelleAnnee.Affecter("2026-2027");
        ReseauDeverrouillerBase(false);
        ASSERT_TRUE(CreerClasse("2nde1"));
        const uint32_t a = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("2nde2"));
        const uint32_t b = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerEleve("ARNAUD", "Lea", a, EncoderDate(2010, 3, 2)));
        ASSERT_TRUE(CreerEleve("BERTIN", "Paul", a, EncoderDate(2010, 5, 9)));
        ASSERT_TRUE(CreerEleve("CHARLES", "Ines", b, EncoderDate(2010, 11, 23)));
        ASSERT_TRUE(CreerJourFerie(EncoderDate(2026, 10, 17), EncoderDate(2026, 11, 2)));
        classes = Nombre(".CLA");
        EnregistrerBase(0);
        ASSERT_TRUE(FermerBaseApresConfirmation());
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(Construction, LAccueilOuvreLAssistantQuiConstruitUneBaseVide) {
    // the ways this program builds, and those it greys: no command behind them
    const std::vector<std::pair<const char*, const char*>> disponibles = {{"RBConstructionGEP", "1-gep"},
                                                                          {"RBConstructionVYX", "2-vyx"},
                                                                          {"RBConstructionDm", "5-dm"},
                                                                          {"RBConstructionAnneePrec", "3-annee-precedente"},
                                                                          {"RBConstructionBaseVide", "4-base-vide"}};
    const std::vector<const char*> grisees = {};
    bool vu = false;
    test::Repondeur<TFicheAssistantConstructionBase> assistant([&](TFicheAssistantConstructionBase* a) {
        vu = true;
        // at creation: the empty base, its arrow alone, neither advice nor details
        EXPECT_TRUE(a->RBConstructionBaseVide->isChecked());
        EXPECT_TRUE(a->ImageFlecheBaseVide->isVisible());
        EXPECT_FALSE(a->ImageFlecheVYX->isVisible());
        EXPECT_FALSE(a->PanelDesConseils->isVisible());
        EXPECT_FALSE(a->PanelDetails->isVisible());
        EXPECT_TRUE(a->QzhtmlLiteConstruction->toPlainText().startsWith("Construction d'une base Tavelin"));
        // what comes next promises only commands that exist
        EXPECT_FALSE(a->QzhtmlLiteRecuperez->toPlainText().contains("ASCII"));
        // every way has its command in this program: no line about ways missing
        EXPECT_FALSE(a->LabelVoiesIndisponibles->isVisible());
        test::SauverImage(a, "assistant-construction-accueil");
        // a greyed way says why and cannot be chosen
        for (const char* nom : grisees) {
            auto* rb = a->findChild<QRadioButton*>(nom);
            ASSERT_NE(rb, nullptr) << nom;
            EXPECT_FALSE(rb->isEnabled()) << nom;
            EXPECT_EQ(rb->toolTip(), win::ToQString(TraduireCle("EcnAssistantConstructionVoieAbsente"))) << nom;
            Cliquer(rb);
            EXPECT_FALSE(rb->isChecked()) << nom;
            EXPECT_TRUE(a->RBConstructionBaseVide->isChecked()) << nom;
        }
        for (const auto& [nom, image] : disponibles) {
            auto* rb = a->findChild<QRadioButton*>(nom);
            EXPECT_TRUE(rb->isEnabled()) << nom;
            Cliquer(rb);
            EXPECT_TRUE(rb->isChecked()) << nom;
            EXPECT_TRUE(rb->font().bold()) << nom;
            QApplication::processEvents();
            test::SauverImage(a, std::string("assistant-construction-") + image);
        }
        // the details wanted on last year's page; the empty base hides them, and another way shows
        // them again as they were before it
        Cliquer(a->BtnDetailsDonnees);
        EXPECT_TRUE(a->PanelDetails->isVisible());
        Cliquer(a->RBConstructionBaseVide);
        EXPECT_FALSE(a->BtnDetailsDonnees->isVisible());
        EXPECT_FALSE(a->PanelDetails->isVisible());
        // chosen a second time, it does not take the hidden panel for the wish
        Cliquer(a->RBConstructionBaseVide);
        Cliquer(a->RBConstructionAnneePrec);
        EXPECT_TRUE(a->PanelDetails->isVisible());
        EXPECT_EQ(a->LabelVousRecuperez->text(), QString::fromUtf8("Vous conservez tous les paramètres saisis et une grande partie des données"));
        // the advice panel stays open from one way to another, its texts following the way
        Cliquer(a->BtnConseilsConstruction);
        EXPECT_TRUE(a->PanelDesConseils->isVisible());
        EXPECT_FALSE(a->BtnConseilsConstruction->isVisible());
        const QString conseilsAnnee = a->QzhtmlLiteConseils->toPlainText();
        Cliquer(a->RBConstructionBaseVide);
        EXPECT_TRUE(a->PanelDesConseils->isVisible());
        EXPECT_NE(a->QzhtmlLiteConseils->toPlainText(), conseilsAnnee);
        test::SauverImage(a, "assistant-construction-conseils-base-vide");
        Cliquer(a->BtnFermer);
        EXPECT_FALSE(a->PanelDesConseils->isVisible());
        EXPECT_TRUE(a->BtnConseilsConstruction->isVisible());
        QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
    });
    // the new base asks at once for what it does not know, by the settings pages this user may see:
    // the establishment's name to an administrator, then the school year
    std::vector<int> pages, attendues;
    if (droits::EstAdministrateur()) attendues.push_back(opEtablissement);
    attendues.push_back(opAnneeScolaire);
    test::Repondeur<TFicheParamGeneraux> parametres([&](TFicheParamGeneraux* d) {
        for (int o = 0; o < kNombreOngletsParametres; ++o)
            if (d->Pile->currentWidget() == d->Pages[o]) pages.push_back(o);
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    nouveauNom = Chemin("Vide.TVL");
    QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
    EXPECT_EQ(pages, attendues);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Vide.TVL");
    EXPECT_EQ(Nombre(".ELE"), 0u);
    const uint32_t defauts = Nombre(".CLA");
    EnregistrerBase(0);
    ASSERT_TRUE(FermerBaseApresConfirmation());
    ASSERT_TRUE(OuvrirBase(Chemin("Vide.TVL"), false));
    EXPECT_EQ(Nombre(".ELE"), 0u);
    EXPECT_EQ(Nombre(".CLA"), defauts);
}

// Closed by Cancel or by Escape, the assistant builds nothing whatever way was chosen, the older
// administrative database's way included. The reader of the consultation group is logged in: the
// users an earlier test read would otherwise leave the default supervisor an administrator here.
TEST_F(Construction, AnnulerOuUneVoieGriseeNeConstruisentRien) {
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    int messages = 0;
    ProcAfficherMessage = [&](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        ++messages;
        return int(vcl::mrOk);
    };
    int etape = 0;
    test::Repondeur<TFicheAssistantConstructionBase> assistant([&](TFicheAssistantConstructionBase* a) {
        switch (etape++) {
        case 0:
            Cliquer(a->RBConstructionAnneePrec);
            QTest::mouseClick(a->BtnAnnuler, Qt::LeftButton);
            break;
        case 1:
            Cliquer(a->RBConstructionBaseVide);
            QTest::keyClick(a, Qt::Key_Escape);
            break;
        default:
            Cliquer(a->RBConstructionGEP);
            EXPECT_TRUE(a->RBConstructionGEP->isChecked());
            EXPECT_EQ(a->VoieChoisie(), kVoieGEP);
            QTest::mouseClick(a->BtnAnnuler, Qt::LeftButton);
        }
    });
    nouveauNom = Chemin("Jamais.TVL");
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_FALSE(BaseChargee()) << i;
    }
    EXPECT_EQ(etape, 3);
    EXPECT_EQ(messages, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Chemin("Jamais.TVL"))));
    // the older administrative database's way is offered, but its command is for an administrator
    // in modification only: to this reader it refuses with a word, nothing built
    EXPECT_TRUE(VoieDisponible(kVoieGEP));
    EXPECT_FALSE(ConstruireSelonVoie(kVoieGEP));
    EXPECT_EQ(messages, 1);
    EXPECT_FALSE(BaseChargee());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Chemin("Jamais.TVL"))));
}

TEST_F(Construction, LaBaseDeLAnneeDerniereDevientCelleDeLAnneeSuivante) {
    AnneeDerniere();
    const auto avant = Empreintes("Lycee2026");
    ASSERT_FALSE(avant.empty());
    bool nettoyage = false;
    test::Repondeur<TFicheAssistantConstructionBase> assistant([](TFicheAssistantConstructionBase* a) {
        Cliquer(a->RBConstructionAnneePrec);
        QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheNettoyage> dialogue([&](TFicheNettoyage* d) {
        nettoyage = true;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Construire une base à partir celle de l'année précédente"));
        EXPECT_TRUE(d->L2->text().endsWith("2026-2027"));
        // the first day proposed: last year's plus 365 days
        EXPECT_EQ(d->DT1erJour->Date(), EncoderDate(2027, 8, 31));
        // removing the pupils forces their options' box, which comes back enabled and ticked
        Cliquer(d->CBSuppressionEleve);
        EXPECT_TRUE(d->CBSuppressionOptionEleve->isChecked());
        EXPECT_FALSE(d->CBSuppressionOptionEleve->isEnabled());
        Cliquer(d->CBSuppressionEleve);
        EXPECT_TRUE(d->CBSuppressionOptionEleve->isEnabled());
        EXPECT_TRUE(d->CBSuppressionOptionEleve->isChecked());
        Cliquer(d->CBSuppressionService);
        EXPECT_TRUE(d->CBSuppressionSousService->isChecked());
        EXPECT_FALSE(d->CBSuppressionSousService->isEnabled());
        Cliquer(d->CBSuppressionService);
        EXPECT_TRUE(d->CBSuppressionSousService->isEnabled());
        test::SauverImage(d, "assistant-construction-nettoyage");
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
    });
    ancienneBase = Chemin("Lycee2026.TVL");
    nouveauNom = Chemin("Lycee2027.TVL");
    QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(nettoyage);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Lycee2027.TVL");
    EXPECT_EQ(ParametresBaseCourante().LibelleAnnee.Texte(), "2027-2028");
    EXPECT_EQ(ParametresBaseCourante().PremierJour, EncoderDate(2027, 8, 31));
    EXPECT_EQ(Nombre(".ELE"), 3u);
    EXPECT_EQ(Nombre(".CLA"), classes);
    EXPECT_EQ(Nombre(".RCE"), 0u);
    EXPECT_EQ(Nombre(".JFE"), 0u);
    EXPECT_EQ(Empreintes("Lycee2026"), avant);

    // saved and opened again: the same
    ASSERT_TRUE(FermerBaseApresConfirmation());
    ASSERT_TRUE(OuvrirBase(Chemin("Lycee2027.TVL"), false));
    EXPECT_EQ(ParametresBaseCourante().LibelleAnnee.Texte(), "2027-2028");
    EXPECT_EQ(Nombre(".ELE"), 3u);
    EXPECT_EQ(Nombre(".CLA"), classes);
    EXPECT_EQ(Nombre(".RCE"), 0u);
    EXPECT_EQ(Nombre(".JFE"), 0u);
    UniteEleves().Parcourir(1, [] {
        EXPECT_NE(EleveCourant().ClassePrecedente, 0u);
        return false;
    });
    EXPECT_EQ(Empreintes("Lycee2026"), avant);
}

} // namespace
