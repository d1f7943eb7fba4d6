// The internship supervisors printout in the real main window, as the administrator of a base with
// the companies activity: three supervisors, DUPONT with three interns, LEGER with one, ROUX with
// none; Ctrl+P on the supervisors page opens the printout, whose first use takes the list's columns
// and the interns column; Tout covers what its count says, sorted as the list is, DUPONT's interns
// one below the other in his block; Sélection prints the selected row only; the list is the same
// afterwards. A column too narrow for its long title prints that title shortened, not the short one. Preview pages as PNGs in build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "controls/Ecran.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "dialogs/ListeMaitresDeStage.h"
#include "foundation/DateHeure.h"
#include "people/FicheDonnees.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpDonneeMaitreDeStage.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

std::string EnUtf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

// The line numbers (from 0) of the lines holding `mot`, in order.
std::vector<size_t> Lignes(const std::string& texte, const std::string& mot) {
    std::vector<size_t> v;
    size_t n = 0, debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        if (texte.substr(debut, fin - debut).find(mot) != std::string::npos) v.push_back(n);
        ++n;
        debut = fin + 1;
    }
    return v;
}

class ImpressionMaitresDeStage : public essai_coquille::FenetreEssai {
public:
    ::essai::ConnexionEssai connexion_;
    uint32_t dupont = 0, leger = 0, roux = 0;
    std::vector<std::string> messages;

    void SetUp() override {
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        OuvrirFenetre(1280, 800, [] { AdministrationEcrans.ActiviteEntreprises = [] { return true; }; });
        // the messages kept, answered as the window's test answers them
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
        CalendrierBase annee = LireCalendrier();
        annee.PremierJour = EncoderDate(2025, 9, 1);
        annee.DernierJour = EncoderDate(2026, 7, 4);
        EcrireCalendrier(annee);
        ASSERT_TRUE(CreerClasse("3A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        // made out of name order: the printout sorts as the list does
        ASSERT_TRUE(CreerMaitreDeStage("ROUX", "Paul"));
        roux = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        ASSERT_TRUE(CreerMaitreDeStage("LEGER", "Anne"));
        leger = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        ASSERT_TRUE(CreerMaitreDeStage("DUPONT", "Marc"));
        dupont = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        struct Stagiaire {
            const char* nom;
            uint32_t maitre;
        };
        for (const Stagiaire s : {Stagiaire{"VIDAL", dupont}, Stagiaire{"BLANC", dupont}, Stagiaire{"PETIT", leger},
                                  Stagiaire{"MOREAU", dupont}}) {
            ASSERT_TRUE(CreerEleve(s.nom, "Eva", classe, EncoderDate(2011, 4, 2)));
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::MaitreDeStage, s.maitre));
        }
        MaitresDeStageToutExtraire();
    }
};

TEST_F(ImpressionMaitresDeStage, ToutEtSelection) {
    test::ImprimantesEssai imprimantes;
    SelectionnerOnglet(kOngletDonnees, kPageMaitresDeStage, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageDonneesCourante(), kPageMaitresDeStage);
    TFicheListeMaitreDeStage* l = FicheListeMaitresDeStage();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->Lignes.size(), 3u);
    ASSERT_TRUE(FicheMenus()->Action("PrintBtn")->isEnabled()) << "the supervisors page has its printout";
    const qsizetype fenetres = QApplication::topLevelWidgets().size();
    EXPECT_TRUE(EditionsEcrans.LancerImpressionEcranCourant(true));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres) << "the menu's question creates nothing";

    // LEGER's row selected
    const int ligneLeger = l->LigneDe(leger);
    ASSERT_GT(ligneLeger, 0);
    l->ListeMaitreDeStage->SelectionnerLigne(ligneLeger);
    l->SelectionModifiee();
    essai_coquille::TournerJusquAOisivete();
    std::vector<uint32_t> avant;
    for (const auto& ligne : l->Lignes) avant.push_back(ligne.Maitre);
    ASSERT_EQ(avant, (std::vector<uint32_t>{dupont, leger, roux})) << "the list sorts by name";

    const std::string dossier = test::DossierArtefacts();
    auto pdf = [&](const std::string& nom) { return dossier + "/maitres-de-stage-" + nom + ".pdf"; };
    auto texte = [&](const std::string& nom) {
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf(nom)), "-"});
    };
    std::vector<std::string> libelles, imprimees;
    double largeurTelephone = 0;
    int formes = 0;
    test::Repondeur<TFicheImpDonneeMaitreDeStage> repondeur([&](TFicheImpDonneeMaitreDeStage* fi) {
        ++formes;
        TQRVCLImprimante* p = fi->QRVCLImprimante1;
        libelles.clear();
        for (QRadioButton* r : {p->RadioSelection, p->RadioExtraction, p->RadioTout}) libelles.push_back(r->text().toStdString());
        imprimees = fi->Colonnes->ColonnesImprimees();
        for (size_t i = 0; i < imprimees.size(); ++i)
            if (imprimees[i] == "ColMaitreDeStageTelFixe") largeurTelephone = fi->Colonnes->Liste->DonnerLargeurColonne(int32_t(i) + 1);
        struct Passe {
            QRadioButton* radio;
            std::string nom;
        };
        const std::string suffixe = formes == 1 ? "-sans-stagiaires" : "";
        for (const Passe& passe : {Passe{p->RadioTout, "tout" + suffixe}, Passe{p->RadioSelection, "selection" + suffixe}}) {
            QTest::mouseClick(passe.radio, Qt::LeftButton, {}, QPoint(5, 5));
            const std::string nom = passe.nom;
            fi->QRVCLReport1.ShowPreview = [&, nom](report::Report& r) {
                QFile::remove(QString::fromStdString(pdf(nom)));
                EXPECT_TRUE(r.ExportPdf(pdf(nom)));
                if (nom == "tout") r.ExportPng(dossier + "/maitres-de-stage-apercu", 60);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        }
        EXPECT_EQ(fi->DernierPassage.Lignes, 1u) << "Sélection: LEGER, with his one intern";
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    });
    auto ctrlP = [&] {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
        essai_coquille::TournerJusquAOisivete();
    };
    ASSERT_NO_FATAL_FAILURE(ctrlP());
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the supervisors printout";
    EXPECT_TRUE(messages.empty()) << messages.front();

    ASSERT_EQ(libelles.size(), 3u);
    EXPECT_NE(libelles[0].find("(1)"), std::string::npos) << libelles[0];
    EXPECT_NE(libelles[2].find("(3)"), std::string::npos) << "the extracted class's supervisors and the one without an intern: " << libelles[2];
    // first use: the list's columns, in its order (the interns are not among them)
    std::vector<std::string> colonnesEcran;
    TVyxSortedStringList* sl = l->ListeMaitreDeStage;
    for (int p = 1; p <= sl->Liste->ColCount(); ++p)
        if (const std::string nom = sl->LireNomColonneAffichee(p); !nom.empty()) colonnesEcran.push_back(nom);
    EXPECT_EQ(imprimees, colonnesEcran);
    // one row a supervisor without the interns column, in the list's order
    {
        const std::string tout = texte("tout-sans-stagiaires");
        const std::vector<size_t> d = Lignes(tout, "DUPONT"), g = Lignes(tout, "LEGER"), r = Lignes(tout, "ROUX");
        ASSERT_EQ(d.size(), 1u) << tout;
        ASSERT_EQ(g.size(), 1u) << tout;
        ASSERT_EQ(r.size(), 1u) << tout;
        EXPECT_LT(d[0], g[0]);
        EXPECT_LT(g[0], r[0]);
        EXPECT_EQ(tout.find("BLANC"), std::string::npos) << tout;
        EXPECT_NE(tout.find(EnUtf8(TraduireCle("EcnImpDonneeMaitreStageTitrePage"))), std::string::npos) << tout;
    }

    // the user's choice: name, first name, company, a narrow phone and the interns; opened again,
    // they are printed
    for (const std::string& nom : imprimees) ASSERT_TRUE(ModifierDrapeauxColonneListe(17, nom, false, kColonneAffichee));
    for (const char* nom : {"ColMaitreDeStageNom", "ColMaitreDeStagePrenom", "ColMaitreDeStageRaisonEntrep",
                            "ColMaitreDeStageTelFixe", "ColMaitreDeStageStagiaire"})
        ASSERT_TRUE(ModifierDrapeauxColonneListe(17, nom, true, kColonneAffichee));
    ASSERT_TRUE(ChercherColonneListe(17, "ColMaitreDeStageTelFixe"));
    LigneCouranteColonnes().Largeurs[9] = 30;
    ASSERT_TRUE(StockageModifierRecord(CatalogueColonnesListes));
    ASSERT_NO_FATAL_FAILURE(ctrlP());
    ASSERT_EQ(formes, 2);
    ASSERT_FALSE(imprimees.empty());
    EXPECT_NE(std::find(imprimees.begin(), imprimees.end(), "ColMaitreDeStageStagiaire"), imprimees.end()) << imprimees.size();

    // Tout: DUPONT's interns sorted one below the other in his block, then LEGER, then ROUX
    const std::string tout = texte("tout");
    const std::vector<size_t> d = Lignes(tout, "DUPONT"), g = Lignes(tout, "LEGER"), r = Lignes(tout, "ROUX");
    ASSERT_EQ(d.size(), 1u) << tout;
    ASSERT_EQ(g.size(), 1u) << tout;
    ASSERT_EQ(r.size(), 1u) << tout;
    const std::vector<size_t> blanc = Lignes(tout, "BLANC"), moreau = Lignes(tout, "MOREAU"), vidal = Lignes(tout, "VIDAL");
    ASSERT_EQ(blanc.size(), 1u) << tout;
    ASSERT_EQ(moreau.size(), 1u);
    ASSERT_EQ(vidal.size(), 1u);
    EXPECT_EQ(blanc[0], d[0]) << "the first intern on the supervisor's row";
    EXPECT_LT(blanc[0], moreau[0]);
    EXPECT_LT(moreau[0], vidal[0]);
    EXPECT_LT(vidal[0], g[0]);
    EXPECT_LT(g[0], r[0]);
    EXPECT_FALSE(QDir(QString::fromStdString(dossier)).entryList({"maitres-de-stage-apercu*.png"}).isEmpty());
    // the phone's long title shortened to its column; between 10 and 18 mm it cannot fit whole
    EXPECT_GT(largeurTelephone, 100.0);
    EXPECT_LT(largeurTelephone, 180.0);
    EXPECT_NE(tout.find(EnUtf8("T\xE9l\xE9")), std::string::npos) << tout;
    EXPECT_EQ(tout.find(EnUtf8(TraduireCle("TvlColonNumTelFixeCourt"))), std::string::npos) << tout;
    // Sélection: LEGER and his intern only
    const std::string sel = texte("selection");
    EXPECT_NE(sel.find("LEGER"), std::string::npos) << sel;
    EXPECT_NE(sel.find("PETIT"), std::string::npos) << sel;
    EXPECT_EQ(sel.find("DUPONT"), std::string::npos) << sel;

    // the list is as it was
    std::vector<uint32_t> apres;
    for (const auto& ligne : l->Lignes) apres.push_back(ligne.Maitre);
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(l->ListeMaitreDeStage->NombreLignesSelectionnees(), 1);
}

} // namespace
} // namespace tvl
