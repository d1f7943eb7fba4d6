// The pupils list printout's cells on a small base, previewed to PDF and PNG: the first-aid
// certificate's "V" in black and white only, a pupil who left printed in red in colour and in black
// in black and white, a pupil of age by the calendar, every pupil that is not historical under Tout.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "controls/Ecran.h"
#include "print/ImpressionEssai.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeEleve.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

class ImpListeEleve : public ::testing::Test {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::ConnexionEssai connexion_;
    std::vector<std::string> messages;

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        // the first-aid certificate is changed by an order, carried out here
        ::essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        const double aujourdhui = std::floor(Maintenant());
        int32_t a = 0, m = 0, j = 0;
        DecoderDate(aujourdhui, a, m, j);
        // MARTIN is 18 today, holds the first-aid certificate and has left; BERNARD is 18 tomorrow
        ASSERT_TRUE(CreerEleve("MARTIN", "Paul", classe, EncoderDate(a - 18, m, std::min(j, 28))));
        ASSERT_TRUE(ModifierTitulaireAFPSEleve(true));
        ASSERT_TRUE(ModifierDateSortieEleve(true, false, aujourdhui));
        ASSERT_TRUE(CreerEleve("BERNARD", "Anne", classe, aujourdhui - 365.0 * 18 + 30));
        ASSERT_TRUE(CreerEleve("DUBOIS", "Zoe", classe, EncoderDate(a - 12, 1, 1)));
        ASSERT_TRUE(ModifierHistoriqueEleve(true));
        // the user's choice of printed columns: name, first name, of age, first aid
        const TableColonnes t = TableDuGenre(9);
        for (size_t i = 0; i < t.Nombre; ++i) {
            const std::string nom = t.Colonnes[i].Nom;
            ModifierDrapeauxColonneListe(9, nom,
                                         nom == "ColEleveNom" || nom == "ColElevePrenom" || nom == "ColEleveMajeur" ||
                                             nom == "ColEleveAFPS",
                                         kColonneAffichee);
        }
    }
    void TearDown() override { FermerBase(); }
};

// The number of strongly red pixels of a page.
int PixelsRouges(const QString& fichier) {
    const QImage image(fichier);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

TEST_F(ImpListeEleve, CellulesEnCouleurEtEnNoirEtBlanc) {
    test::ImprimantesEssai imprimantes;
    const std::string dossier = test::DossierArtefacts();
    TFicheImpListeEleve fiche;
    ASSERT_TRUE(fiche.Erreur.empty());
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    ASSERT_TRUE(p->RadioTout->isEnabled());
    EXPECT_NE(p->RadioTout->text().toStdString().find("(2)"), std::string::npos) << "the historical pupil is not counted";
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    struct Cas {
        bool noirEtBlanc;
        const char* nom;
        bool v;
        bool rouge;
    };
    for (const Cas c : {Cas{false, "couleur", false, true}, Cas{true, "noir-et-blanc", true, false}}) {
        SCOPED_TRACE(c.nom);
        if (p->CheckNoirEtBlanc->isChecked() != c.noirEtBlanc) QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
        const std::string pdf = dossier + "/imp-liste-eleve-" + c.nom + ".pdf";
        const std::string png = dossier + "/imp-liste-eleve-" + c.nom;
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            EXPECT_TRUE(r.ExportPng(png, 100));
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        EXPECT_EQ(fiche.DernierPassage.Lignes, 2u);
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        EXPECT_NE(texte.find("MARTIN"), std::string::npos) << texte;
        EXPECT_NE(texte.find("BERNARD"), std::string::npos);
        EXPECT_EQ(texte.find("DUBOIS"), std::string::npos) << "historical";
        // of age: MARTIN's row only
        const std::string majeur = TraduireCle("EcnEleveMajeur");
        const size_t ligneMartin = texte.find("MARTIN"), ligneBernard = texte.find("BERNARD");
        const std::string martin = texte.substr(ligneMartin, texte.find('\n', ligneMartin) - ligneMartin);
        const std::string bernard = texte.substr(ligneBernard, texte.find('\n', ligneBernard) - ligneBernard);
        EXPECT_NE(martin.find(majeur), std::string::npos) << martin;
        EXPECT_EQ(bernard.find(majeur), std::string::npos) << bernard;
        EXPECT_EQ(martin.find(" V") != std::string::npos, c.v) << martin;
        EXPECT_EQ(bernard.find(" V"), std::string::npos) << bernard;
        QString page = QString::fromStdString(png + "-1.png");
        if (!QFile::exists(page)) page = QString::fromStdString(png + "1.png");
        ASSERT_TRUE(QFile::exists(page)) << page.toStdString();
        EXPECT_EQ(PixelsRouges(page) > 0, c.rouge);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// Return in a margin field takes the margin as leaving the field does, and neither previews nor
// prints: the printout goes only from its buttons.
TEST_F(ImpListeEleve, EntreeDansUneMargeNImprimePas) {
    test::ImprimantesEssai imprimantes;
    TFicheImpListeEleve fiche;
    fiche.show();
    fiche.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    int apercus = 0;
    fiche.QRVCLReport1.ShowPreview = [&](report::Report&) { ++apercus; };
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    for (int touche : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(touche);
        QLineEdit* haut = p->EditsMarges[0];
        QTest::mouseClick(haut, Qt::LeftButton);
        QTest::keyClick(haut, Qt::Key_Home);
        QTest::keyClicks(haut, touche == Qt::Key_Return ? "250" : "300");
        QTest::keyClick(haut, Qt::Key(touche));
        EXPECT_EQ(apercus, 0);
        EXPECT_EQ(fiche.DernierPassage.Lignes, 0u) << "nothing printed";
        EXPECT_TRUE(fiche.isVisible());
        EXPECT_DOUBLE_EQ(fiche.QRVCLReport1.TopMargin(), touche == Qt::Key_Return ? 25 : 30);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The family column's title is the family chosen for the list, as the screen titles it; without a
// choice, the column's own short name.
TEST_F(ImpListeEleve, TitreDeLaColonneDesFamilles) {
    ModifierDrapeauxColonneListe(9, "ColEleveFamille", true, kColonneAffichee);
    test::ImprimantesEssai imprimantes;
    const std::string pdf = test::DossierArtefacts() + "/imp-liste-eleve-famille.pdf";
    struct Cas {
        const char* famille;  // nullptr: no family chosen
        std::string titre;
    };
    for (const Cas& c : {Cas{"Sportifs", "Sportifs"}, Cas{nullptr, TraduireCle("TvlColonFamilleCourt")}}) {
        SCOPED_TRACE(c.titre);
        ::essai::GardeCrochet<std::function<std::string()>> crochet(DialoguesEcrans.TitreColonneFamilleEleves);
        if (c.famille) DialoguesEcrans.TitreColonneFamilleEleves = [f = std::string(c.famille)] { return f; };
        TFicheImpListeEleve fiche;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        const size_t nom = texte.find("MARTIN");
        ASSERT_NE(nom, std::string::npos) << texte;
        // the column titles stand above the first row
        EXPECT_NE(texte.rfind(c.titre, nom), std::string::npos) << texte;
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
}

// A printed column title is the catalogue's long title when it is no wider than the room given,
// its short one otherwise.
TEST_F(ImpListeEleve, TitreLongSIlTientSinonCourt) {
    TFicheImpListeEleve fiche;
    ASSERT_TRUE(ChercherColonneListe(9, "ColEleveNaissance"));
    const std::string lng = LigneCouranteColonnes().LibelleLong.Texte(), court = LigneCouranteColonnes().LibelleCourt.Texte();
    ASSERT_NE(lng, court);
    vcl::TCanvas canvas;
    const int32_t largeur = canvas.TextWidth(lng);
    const struct {
        int32_t place;
        std::string titre;
    } cas[] = {{largeur + 40, lng}, {largeur, lng}, {largeur - 1, court}, {0, court}};
    for (const auto& c : cas) EXPECT_EQ(fiche.Colonnes->TitreColonne("ColEleveNaissance", canvas, c.place), c.titre) << c.place;
}

// A base whose pupils are all historical has nothing to print from the pupils view: the command
// says so under the refusal's title and opens no form; the menu's question creates nothing.
TEST_F(ImpListeEleve, RienAImprimerQuandTousSontHistoriques) {
    TTableStockage* eleves = UniteEleves().Table();
    for (uint32_t p = 1; p <= StockageNombreRecords(eleves); ++p) {
        ASSERT_TRUE(StockageAllerALaPosition(eleves, 1, p));
        if (!EleveCourant().Historique) {
            ASSERT_TRUE(ModifierHistoriqueEleve(true));
        }
    }
    const int vue = SelectionRessources.Genre;
    struct RemettreVue {
        int vue;
        ~RemettreVue() { SelectionRessources.Genre = vue; }
    } remettre{vue};
    SelectionRessources.Genre = kVueRessourceEleves;
    test::MessagesScriptes ok;
    int formes = 0;
    test::Repondeur<TFicheImpListeEleve> repondeur([&](TFicheImpListeEleve* f) {
        ++formes;
        f->Close();
    });
    EXPECT_TRUE(LancerImpListeEleve(true));
    EXPECT_TRUE(ok.Textes.empty());
    EXPECT_TRUE(LancerImpListeEleve(false)) << "the command has answered";
    ASSERT_EQ(ok.Textes.size(), 1u);
    EXPECT_EQ(ok.Textes[0], TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
    EXPECT_EQ(ok.Titres[0], TraduireCle("TvlRepImpressionImpressionImpossible"));
    EXPECT_EQ(formes, 0);
}

} // namespace
} // namespace tvl
