// The "Courriers envoyés" page of the communication tab, in the real main window, for an office user
// logged in with the right to the guardians' letters and not the teachers': on a base holding sent
// letters to pupils, to guardians and to a teacher, the groups the right opens, the rows of the
// period, the archived letter shown beside the list, a missing archive said so, the tree by class,
// a reprint of the archived files on the tests' print queue read back with pdftotext, a deletion
// after the question that takes the record and the file, the base saved and opened again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../print/ImpressionEssai.h"
#include "../print/PagesDessineesEssai.h"
#include "FenetreDemoEssai.h"
#include "PagesEnvoisEssai.h"
#include "ServiceImpressionEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/archive/EcnAffArchiveCourrier.h"
#include "communication/archive/EcnImpCourriersEnvoyes.h"
#include "communication/archive/PleinEcranArchive.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "communication/letters/CadreTexteRiche.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EtatVieScolaire.h"
#include "foundation/DateHeure.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "recordstore/Stockage.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/CalendrierAnnee.h"
#include "objectdb/Traduction.h"

namespace tvl::essai_demo {
namespace {

uint32_t PremierDe(TUniteTable& unite) { return StockageAllerAuPremier(unite.Table(), 0) ? NumeroCourant(unite) : 0; }

class ArchiveCourriersDemo : public FenetreSurDemo {
protected:
    void OuvrirBureau() {
        ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesCourrierResponsable}, 1280, 860));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOui) return int(vcl::mrYes);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
    }
    // An archived letter written into the base's archive folder.
    static void Archiver(const std::string& nom, const char* texte) {
        TTvlCourrier lettre(nullptr, true);
        lettre.Entete.Categorie = 10;
        lettre.Editeur()->setPlainText(QString::fromUtf8(texte));
        std::string n = nom;
        ASSERT_TRUE(lettre.Sauver(n, 12)) << lettre.DerniereErreur();
        ASSERT_EQ(n, nom);
    }
    static uint32_t Envoyer(uint8_t genre, uint32_t destinataire, double date, const char* fichier, const char* titre) {
        CourrierEnvoye r;
        CourrierEnvoyeInitialiser(r);
        r.Genre = genre;
        r.Destinataire = destinataire;
        r.Date = date;
        r.NomFichier.Affecter(fichier);
        r.Titre.Affecter(titre);
        EXPECT_TRUE(AjouterCourrierEnvoye(r)) << fichier;
        return NumeroCourant(UniteCourriersEnvoyes());
    }
    // The fixture: three pupil letters (one whose archive is gone), one to guardians, one to a
    // teacher, and one the day after the period.
    void CreerCourriers() {
        debut = std::floor(LireCalendrier().PremierJour);
        eleve = PremierDe(UniteEleves());
        prof = PremierDe(UniteProfesseurs());
        ASSERT_NE(eleve, 0u);
        ASSERT_NE(prof, 0u);
        ASSERT_NO_FATAL_FAILURE(Archiver("00000101.ACO", "Convocation au bureau de la vie scolaire"));
        ASSERT_NO_FATAL_FAILURE(Archiver("00000102.ACO", "Rappel des horaires"));
        ASSERT_NO_FATAL_FAILURE(Archiver("00000103.ACR", "Lettre aux responsables"));
        ASSERT_NO_FATAL_FAILURE(Archiver("00000104.ACP", "Lettre au professeur"));
        convocation = Envoyer(kCourrierEleve, eleve, debut + 5 + 10.0 / 24, "00000101.ACO", "M. PARENT");
        rappel = Envoyer(kCourrierEleve, eleve, debut + 6, "00000102.ACO", "M. PARENT");
        perdue = Envoyer(kCourrierEleve, eleve, debut + 7, "00000105.ACO", "M. PARENT");
        responsables = Envoyer(kCourrierResponsables, 0, debut + 8, "00000103.ACR", "DURAND Marc");
        Envoyer(kCourrierProfesseur, prof, debut + 9, "00000104.ACP", "");
        Envoyer(kCourrierEleve, eleve, debut + 61 + 1.0 / 24, "00000106.ACO", "M. PARENT");
        VieScolaire.DateDebut = debut;
        VieScolaire.DateFin = debut + 60;
    }
    void OuvrirPage() {
        ASSERT_NO_FATAL_FAILURE(OuvrirPageCommunicationALaSouris(*this, kPageCommunicationCourriersEnvoyes));
        ASSERT_TRUE(ArchiveCourrierAffichee());
        EXPECT_EQ(OngletCourrierCourant, 2);
        // the group left by an earlier test is kept for the run: the pupils' chosen as the user does
        QComboBox* groupes = ControlesEcranArchiveCourrier().CBoxProfEleve;
        if (groupes->currentIndex() != 0) {
            groupes->setFocus();
            QTest::keyClick(groupes, Qt::Key_Home);
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(GroupeArchiveCourant, kGroupeArchiveEleves);
    }
    // The sent letter of that archived file, 0 when none: record numbers change with a reopening.
    static uint32_t CourrierDuFichier(const std::string& fichier) {
        uint32_t trouve = 0;
        ParcourirNumeros(UniteCourriersEnvoyes().Table(), [&] {
            if (CourrierEnvoyeCourant().NomFichier.Texte() == fichier) trouve = NumeroCourant(UniteCourriersEnvoyes());
            return trouve != 0;
        });
        return trouve;
    }
    static TVyxStringList* Liste() { return ControlesEcranArchiveCourrier().ListeArchive->Liste; }
    static int Rangee(uint32_t courrier) {
        const std::vector<LigneArchiveCourrier> v = LignesVisiblesArchive();
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].EstCourrier && v[i].Source == kSourceCourrierEnvoyeArchive && v[i].NumeroSource == courrier)
                return int(i) + Liste()->FixedRows();
        return -1;
    }
    static void Cliquer(int rangee, Qt::KeyboardModifiers touches = {}) { CliquerRangee(Liste(), rangee, touches); }
    static std::vector<std::string> Entrees() {
        std::vector<std::string> v;
        QComboBox* c = ControlesEcranArchiveCourrier().CBoxProfEleve;
        for (int i = 0; i < c->count(); ++i) v.push_back(win::FromQString(c->itemText(i)));
        return v;
    }
    double debut = 0;
    uint32_t eleve = 0, prof = 0, convocation = 0, rappel = 0, perdue = 0, responsables = 0;
};

TEST_F(ArchiveCourriersDemo, LeBureauVoitSesCourriersLesMontreEtLesSupprime) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    ASSERT_NO_FATAL_FAILURE(CreerCourriers());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage());

    // the guardians' right opens every group but the teachers'
    std::vector<std::string> attendues;
    for (int g : {kGroupeArchiveEleves, kGroupeArchiveResponsables, kGroupeArchivePersonnels, kGroupeArchiveIPR})
        attendues.push_back(TraduireCle(CleGroupeArchive(g)));
    if (AdministrationEcrans.ActiviteEntreprises()) attendues.push_back(TraduireCle(CleGroupeArchive(kGroupeArchiveMaitresDeStage)));
    EXPECT_EQ(Entrees(), attendues);
    EXPECT_EQ(GroupeArchiveCourant, kGroupeArchiveEleves);

    // the pupils' three letters of the period, not the one of the day after
    AppliquerNiveauArchive(0);
    ASSERT_EQ(LignesVisiblesArchive().size(), 3u);
    EXPECT_GE(Rangee(convocation), 0);
    EXPECT_GE(Rangee(rappel), 0);
    EXPECT_GE(Rangee(perdue), 0);
    EXPECT_EQ(win::FromQString(ControlesEcranArchiveCourrier().Label1->text()),
              " " + TraduireCle("EcnAffArchiveCourrierListeCourriersEnvoyes") + " 3");
    EXPECT_FALSE(ControlesEcranArchiveCourrier().BtnSupprimer->isEnabled()) << "nothing selected";

    // a letter chosen: its archive beside the list, read-only
    ASSERT_NO_FATAL_FAILURE(Cliquer(Rangee(convocation)));
    TEditeurPageCourrier* ed = ControlesEcranArchiveCourrier().WPRichText1;
    ASSERT_TRUE(ed->isVisible());
    EXPECT_NE(ed->toPlainText().indexOf("Convocation au bureau"), -1) << ed->toPlainText().toStdString();
    EXPECT_TRUE(ed->isReadOnly());
    EXPECT_TRUE(ControlesEcranArchiveCourrier().BtnPleinEcran->isVisible());
    EXPECT_TRUE(ControlesEcranArchiveCourrier().BtnSupprimer->isEnabled());
    EXPECT_TRUE(ControlesEcranArchiveCourrier().BtnReImprimer->isEnabled());
    test::SauverImage(f, "archive-courriers-bureau-lettre-montree");

    // its archive gone: said so, no editor
    ASSERT_NO_FATAL_FAILURE(Cliquer(Rangee(perdue)));
    EXPECT_FALSE(ControlesEcranArchiveCourrier().WPRichText1->isVisible());
    EXPECT_EQ(win::FromQString(ControlesEcranArchiveCourrier().PanelFondPage->text()), TraduireCle("EcnAffArchiveCourrierArchiveNonPresente"));
    test::SauverImage(f, "archive-courriers-bureau-archive-absente");

    // the tree: a class row and the pupil's row counting the three letters
    QTest::mouseClick(ControlesEcranArchiveCourrier().BtnStat[3], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(NiveauAffichageArchive(), 3);
    const std::vector<LigneArchiveCourrier> arbre = LignesVisiblesArchive();
    ASSERT_EQ(arbre.size(), 5u);
    EXPECT_EQ(arbre[0].Niveau, kNiveauClasseArchive);
    EXPECT_EQ(arbre[0].Nombre, 3);
    EXPECT_EQ(arbre[1].Niveau, kNiveauDestinataireArchive);
    EXPECT_EQ(arbre[1].Nombre, 3);
    test::SauverImage(f, "archive-courriers-bureau-arbre");
    QTest::mouseClick(ControlesEcranArchiveCourrier().BtnStat[0], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();

    // "Rappel" deleted by the button after the question: its record and its file gone
    const std::string fichierRappel = RepertoireArchive() + "00000102.ACO";
    ASSERT_TRUE(QFile::exists(win::ToQString(fichierRappel)));
    ASSERT_NO_FATAL_FAILURE(Cliquer(Rangee(rappel)));
    messages.clear();
    QTest::mouseClick(ControlesEcranArchiveCourrier().BtnSupprimer, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("EcnAffArchiveCourrierSupprimerArchivesSelectionnees")), messages.end())
        << essai_coquille::MessagesVus(messages);
    EXPECT_FALSE(LireEnregistrement<CourrierEnvoye>(rappel));
    EXPECT_FALSE(QFile::exists(win::ToQString(fichierRappel)));
    EXPECT_EQ(Rangee(rappel), -1);
    EXPECT_EQ(LignesVisiblesArchive().size(), 2u);
    test::SauverImage(f, "archive-courriers-bureau-apres-suppression");

    // the guardians' group: the letter named by its title
    QComboBox* groupes = ControlesEcranArchiveCourrier().CBoxProfEleve;
    groupes->setFocus();
    QTest::keyClick(groupes, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(GroupeArchiveCourant, kGroupeArchiveResponsables);
    const std::vector<LigneArchiveCourrier> lignes = LignesVisiblesArchive();
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].NumeroSource, responsables);
    EXPECT_EQ(TexteColonneArchive(lignes[0], "ColArcDestinataire"), "DURAND Marc");
    EXPECT_EQ(ControlesEcranArchiveCourrier().ListeArchive->LireNumeroColonne("ColArcEleve"), -1);
    test::SauverImage(f, "archive-courriers-bureau-responsables");

    // saved and opened again: the deletion kept, the others there
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(*this));
    EXPECT_EQ(CourrierDuFichier("00000102.ACO"), 0u);
    EXPECT_NE(CourrierDuFichier("00000101.ACO"), 0u);
    EXPECT_NE(CourrierDuFichier("00000103.ACR"), 0u);
}

// The reprint prints the archived files as they are, in one job on the tests' queue; the letter
// whose archive is gone is skipped; nothing is written into the base.
TEST_F(ArchiveCourriersDemo, LaReimpressionImprimeLesArchivesTellesQuelles) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ::essai::GardeCrochet<OperationsImprimantesSysteme> systeme(SystemeImprimante);
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    ASSERT_NO_FATAL_FAILURE(CreerCourriers());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage());
    AppliquerNiveauArchive(0);
    ASSERT_NO_FATAL_FAILURE(Cliquer(Rangee(convocation)));
    ASSERT_NO_FATAL_FAILURE(Cliquer(Rangee(perdue), Qt::ControlModifier));
    ASSERT_NO_FATAL_FAILURE(Cliquer(Rangee(rappel), Qt::ControlModifier));
    EXPECT_EQ(ControlesEcranArchiveCourrier().PanelNombreSelection->text(), "3");
    const uint32_t avant = CourriersEnvoyesNombre();
    const bool modifieeAvant = BaseModifiee();
    QTest::mouseClick(ControlesEcranArchiveCourrier().BtnReImprimer, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {QString::fromStdString(travail), "-"});
    EXPECT_NE(texte.find("Convocation au bureau de la vie scolaire"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Rappel des horaires"), std::string::npos) << texte;
    const int pages = std::atoi(test::ChampPdfinfo(test::Poppler("pdfinfo", {QString::fromStdString(travail)}), "Pages").c_str());
    EXPECT_EQ(pages, 2) << "the letter without archive skipped";
    EXPECT_EQ(CourriersEnvoyesNombre(), avant) << "nothing recorded again";
    EXPECT_EQ(BaseModifiee(), modifieeAvant);
    test::SauverImage(f, "archive-courriers-bureau-reimpression");
}

// Ctrl+P on the page opens the printout of the list as it stands: the pupils' tree with its seven
// columns, the class and pupil rows with their totals, the period over the column titles; then the
// guardians' four columns, the first titled with their group.
class ArchiveCourriersImpressionDemo : public ArchiveCourriersDemo {
public:
    test::ImprimantesEssai imprimantes_;
    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    void TearDown() override {
        ViderOptions();
        ArchiveCourriersDemo::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impCourriersEnvoyes")) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    // The office's page with the pupils' letters, the convocation chosen, the period running to
    // today (a letter archived again is dated now).
    void ChoisirConvocationJusquAujourdhui() {
        ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
        ASSERT_NO_FATAL_FAILURE(CreerCourriers());
        VieScolaire.DateFin = std::floor(Maintenant()) + 1;
        ASSERT_NO_FATAL_FAILURE(OuvrirPage());
        AppliquerNiveauArchive(0);
        ASSERT_NO_FATAL_FAILURE(Cliquer(Rangee(convocation)));
        ASSERT_TRUE(ControlesEcranArchiveCourrier().BtnPleinEcran->isVisible());
    }
    // Typed at the end of the full-screen view's letter.
    static void AjouterALaFin(TNewFicheArchivePleinEcran* p, const char* texte) {
        TEditeurPageCourrier* ed = p->Cadre->WPRichText1;
        ed->setFocus();
        QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ed, texte);
    }

    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    // Ctrl+P answered by the printout's print button; what the form held.
    struct Vu {
        bool Ouvert = false;
        int Colonnes = 0;
        std::vector<LigneImpCourrierEnvoye> Lignes;
        ResultatPassage Passage;
    };
    Vu Imprimer(const char* image, const std::function<void(TQRVCLImprimante&)>& regler = {}) {
        Vu v;
        test::Repondeur<TFicheImpCourriersEnvoyes> script([&](TFicheImpCourriersEnvoyes* fi) {
            v.Ouvert = true;
            v.Colonnes = fi->NombreColonnesImp();
            EXPECT_FALSE(fi->QRVCLImprimante1->RadioExtraction->isVisible());
            fi->QRVCLImprimante1->RadioTout->setChecked(true);
            if (regler) regler(*fi->QRVCLImprimante1);
            if (image) test::SauverImage(fi, image);
            QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            v.Lignes = fi->LignesImprimees;
            v.Passage = fi->DernierPassage;
            if (fi->isVisible()) fi->Close();
        });
        CtrlP();
        return v;
    }
};

TEST_F(ArchiveCourriersImpressionDemo, CtrlPImprimeLaListeCommeLEcranLaMontre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    ASSERT_NO_FATAL_FAILURE(CreerCourriers());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage());
    QTest::mouseClick(ControlesEcranArchiveCourrier().BtnStat[3], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(NombreLignesVisiblesArchive(), 5);

    const Vu eleves = Imprimer("impression-courriers-envoyes-bureau-eleves");
    ASSERT_TRUE(eleves.Ouvert) << EtatCtrlP;
    EXPECT_EQ(eleves.Colonnes, 7) << "the pupils' tree has the totals";
    ASSERT_EQ(eleves.Lignes.size(), 6u) << "the titles, then the five rows";
    EXPECT_EQ(eleves.Lignes[0].GenreLigne, kGenreLigneTitresImp);
    EXPECT_EQ(eleves.Lignes[0].PremiereColonne.Texte(), TraduireCle("EcnAffArchiveCourrierClasse"));
    const LigneImpCourrierEnvoye& classe = eleves.Lignes[1];
    EXPECT_EQ(classe.Cumul.Texte(), "3");
    EXPECT_EQ(classe.DateCourrier.Texte(), "") << "no date on a group row";
    EXPECT_EQ(classe.CouleurTexte, uint32_t(vcl::clWhite));
    EXPECT_EQ(classe.CouleurFond, 8404992u);
    EXPECT_EQ(classe.Gras, 1);
    EXPECT_EQ(eleves.Lignes[2].CouleurFond, 12304256u);
    EXPECT_EQ(eleves.Lignes[3].Destinataire.Texte(), "M. PARENT");
    ASSERT_GE(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    EXPECT_NE(page.find(U(TraduireCle("EcnImpCourriersEnvoyesTitrePage"))), std::string::npos) << page;
    EXPECT_NE(page.find(U(TraduireCle("TvlConstPeriode") + " : ")), std::string::npos) << page;
    EXPECT_NE(page.find(U(TraduireCle("EcnAffArchiveCourrierCumul"))), std::string::npos) << page;
    EXPECT_NE(page.find("M. PARENT"), std::string::npos) << page;
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-courriers-envoyes-page-bureau-eleves")});

    // the guardians: four columns, no total even in the tree the pupils left
    std::remove(Pdf().c_str());
    QComboBox* groupes = ControlesEcranArchiveCourrier().CBoxProfEleve;
    groupes->setFocus();
    QTest::keyClick(groupes, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(GroupeArchiveCourant, kGroupeArchiveResponsables);
    const Vu responsables = Imprimer("impression-courriers-envoyes-bureau-responsables");
    ASSERT_TRUE(responsables.Ouvert) << EtatCtrlP;
    EXPECT_EQ(responsables.Colonnes, 4);
    ASSERT_EQ(responsables.Lignes.size(), 2u);
    EXPECT_EQ(responsables.Lignes[0].PremiereColonne.Texte(), TraduireCle("EcnAffArchiveCourrierResponsables"));
    EXPECT_EQ(responsables.Lignes[1].PremiereColonne.Texte(), "DURAND Marc");
    EXPECT_EQ(responsables.Lignes[1].Categorie.Texte(), TraduireCle("EcnAffArchiveCourrierResponsables"));
    ASSERT_GE(test::PagesImprimees(), 1);
    EXPECT_NE(test::PageImprimee(1).find("DURAND Marc"), std::string::npos) << test::PageImprimee(1);
}

// Three letters chosen in the list, the last first: "Sélection" prints the titles, then those three
// in the list's order, not in the order they were clicked.
TEST_F(ArchiveCourriersImpressionDemo, LaSelectionImprimeeDansLOrdreDeLaListe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    ASSERT_NO_FATAL_FAILURE(CreerCourriers());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage());
    AppliquerNiveauArchive(0);
    const int rangees[] = {Rangee(perdue), Rangee(convocation), Rangee(rappel)};
    ASSERT_NO_FATAL_FAILURE(Cliquer(rangees[0]));
    ASSERT_NO_FATAL_FAILURE(Cliquer(rangees[1], Qt::ControlModifier));
    ASSERT_NO_FATAL_FAILURE(Cliquer(rangees[2], Qt::ControlModifier));
    std::vector<std::string> attendues;
    for (const LigneArchiveCourrier& l : LignesVisiblesArchive()) attendues.push_back(DateEnTexteCourt(l.Date));
    ASSERT_EQ(attendues.size(), 3u);
    int selection = -1;
    const Vu v = Imprimer("impression-courriers-envoyes-bureau-selection", [&](TQRVCLImprimante& p) {
        selection = p.RadioSelection->isEnabled() ? 1 : 0;
        QTest::mouseClick(p.RadioSelection, Qt::LeftButton, {}, QPoint(6, p.RadioSelection->height() / 2));
    });
    ASSERT_TRUE(v.Ouvert) << EtatCtrlP;
    EXPECT_EQ(selection, 1);
    ASSERT_EQ(v.Lignes.size(), 4u) << "the titles and the three letters";
    EXPECT_EQ(v.Lignes[0].GenreLigne, kGenreLigneTitresImp);
    std::vector<std::string> imprimees;
    for (size_t i = 1; i < v.Lignes.size(); ++i) imprimees.push_back(v.Lignes[i].DateCourrier.Texte());
    EXPECT_EQ(imprimees, attendues);
}

// The room on a page, the margins widened step by step on a landscape page: below two rows a page
// it is said and nothing printed; otherwise every page starts with the column titles and no title
// row trails after the last letter, also when the last page is exactly full.
TEST_F(ArchiveCourriersImpressionDemo, PlaceSurLaPageTitresEnTeteDeChaquePage) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    ASSERT_NO_FATAL_FAILURE(CreerCourriers());
    ASSERT_NO_FATAL_FAILURE(OuvrirPage());
    QTest::mouseClick(ControlesEcranArchiveCourrier().BtnStat[3], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    const size_t lignes = size_t(NombreLignesVisiblesArchive());
    ASSERT_EQ(lignes, 5u);
    const std::string insuffisant = TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant");
    bool tropPetite = false, pleine = false;
    for (const char* bas : {"999", "950", "900", "850", "800", "780", "760", "740", "720", "700", "680", "660", "640", "620", "600",
                            "550", "500"}) {
        SCOPED_TRACE(bas);
        messages.clear();
        std::remove(Pdf().c_str());
        const Vu v = Imprimer(nullptr, [bas](TQRVCLImprimante& p) {
            if (!p.BtnPaysage->isChecked()) QTest::mouseClick(p.BtnPaysage, Qt::LeftButton);
            const char* marges[] = {"999", bas};
            for (size_t k : {size_t(0), size_t(1)}) {
                QLineEdit* e = p.EditsMarges[k];
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_Home);
                QTest::keyClicks(e, marges[k]);
                QTest::keyClick(e, Qt::Key_Return);
            }
        });
        ASSERT_TRUE(v.Ouvert) << EtatCtrlP;
        const uint32_t parPage = v.Passage.LignesParPage;
        const bool dit = std::find(messages.begin(), messages.end(), insuffisant) != messages.end();
        if (parPage < 2) {
            tropPetite = true;
            EXPECT_TRUE(dit) << parPage << " " << essai_coquille::MessagesVus(messages);
            EXPECT_TRUE(v.Lignes.empty());
            EXPECT_EQ(v.Passage.Pages, 0);
            continue;
        }
        EXPECT_FALSE(dit);
        ASSERT_FALSE(v.Lignes.empty());
        for (size_t i = 0; i < v.Lignes.size(); ++i)
            EXPECT_EQ(v.Lignes[i].GenreLigne == kGenreLigneTitresImp, i % parPage == 0) << "row " << i << ", " << parPage << " a page";
        EXPECT_NE(v.Lignes.back().GenreLigne, kGenreLigneTitresImp);
        EXPECT_EQ(v.Lignes.size() - (v.Lignes.size() + parPage - 1) / parPage, lignes) << "every letter once";
        // the titles and parPage - 1 letters a page: full to the last row when that divides the letters
        if (lignes % (parPage - 1) == 0) pleine = true;
        if (tropPetite && pleine) break;
    }
    EXPECT_TRUE(tropPetite) << "no margin left less than two rows";
    EXPECT_TRUE(pleine) << "no margin filled the last page exactly";
}

// The full-screen view: an edited letter can only be printed and archived; it prints, a new sent
// letter of the same pupil is recorded and chosen in the list, the old one stays.
TEST_F(ArchiveCourriersImpressionDemo, PleinEcranLaLettreModifieeImprimeeEtArchivee) {
    ASSERT_NO_FATAL_FAILURE(ChoisirConvocationJusquAujourdhui());
    const uint32_t avant = CourriersEnvoyesNombre();
    bool vue = false, reimprimerAvant = false, archiverAvant = true, reimprimerApres = true, archiverApres = false;
    {
        test::Repondeur<TNewFicheArchivePleinEcran> script([&](TNewFicheArchivePleinEcran* p) {
            vue = true;
            reimprimerAvant = p->BtnReImprimer->isEnabled();
            archiverAvant = p->BtnImprimerArchiver->isEnabled();
            AjouterALaFin(p, " Merci de votre venue.");
            reimprimerApres = p->BtnReImprimer->isEnabled();
            archiverApres = p->BtnImprimerArchiver->isEnabled();
            test::SauverImage(p, "archive-courriers-plein-ecran-bureau-modifiee");
            QTest::mouseClick(p->BtnImprimerArchiver, Qt::LeftButton);
        });
        QTest::mouseClick(ControlesEcranArchiveCourrier().BtnPleinEcran, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(vue);
    EXPECT_TRUE(reimprimerAvant);
    EXPECT_FALSE(archiverAvant);
    EXPECT_FALSE(reimprimerApres) << "an edited letter is not a copy";
    EXPECT_TRUE(archiverApres);
    ASSERT_EQ(CourriersEnvoyesNombre(), avant + 1) << essai_coquille::MessagesVus(messages);
    EXPECT_TRUE(LireEnregistrement<CourrierEnvoye>(convocation)) << "the old letter stays";
    const std::vector<LigneArchiveCourrier> choisies = LignesSelectionneesArchive();
    ASSERT_EQ(choisies.size(), 1u);
    EXPECT_GT(choisies[0].NumeroSource, perdue) << "the new letter's row chosen";
    const auto nouvelle = LireEnregistrement<CourrierEnvoye>(choisies[0].NumeroSource);
    ASSERT_TRUE(nouvelle);
    EXPECT_EQ(nouvelle->Destinataire, eleve);
    EXPECT_EQ(nouvelle->Titre.Texte(), "M. PARENT");
    EXPECT_TRUE(nouvelle->NomFichier.Texte().empty() || EstNomArchiveCourrier(nouvelle->NomFichier.Texte()));
    ASSERT_GE(test::PagesImprimees(), 1);
    EXPECT_NE(test::PageImprimee(1).find("Merci de votre venue."), std::string::npos) << test::PageImprimee(1);
    test::SauverImage(f, "archive-courriers-bureau-apres-plein-ecran");
}

// The full-screen view's "Imprimer et archiver" when the archive folder cannot take the new file
// (a plain file stands in its place): the letter printed all the same, so it is recorded as sent,
// its record naming no file.
TEST_F(ArchiveCourriersImpressionDemo, PleinEcranImprimeeSansArchivePossibleResteEnregistree) {
    ASSERT_NO_FATAL_FAILURE(ChoisirConvocationJusquAujourdhui());
    const uint32_t avant = CourriersEnvoyesNombre();
    const QString dossier = win::ToQString(RepertoireArchive()).chopped(1), cache = dossier + ".ailleurs";
    bool vue = false;
    {
        test::Repondeur<TNewFicheArchivePleinEcran> script([&](TNewFicheArchivePleinEcran* p) {
            vue = true;
            AjouterALaFin(p, " Sans archive.");
            // the folder moved away, a file of its name in its place
            ASSERT_TRUE(QDir().rename(dossier, cache));
            QFile bouchon(dossier);
            ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
            bouchon.close();
            QTest::mouseClick(p->BtnImprimerArchiver, Qt::LeftButton);
        });
        QTest::mouseClick(ControlesEcranArchiveCourrier().BtnPleinEcran, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    QFile::remove(dossier);
    ASSERT_TRUE(QDir().rename(cache, dossier));
    ASSERT_TRUE(vue);
    ASSERT_GE(test::PagesImprimees(), 1);
    EXPECT_NE(test::PageImprimee(1).find("Sans archive."), std::string::npos) << test::PageImprimee(1);
    ASSERT_EQ(CourriersEnvoyesNombre(), avant + 1) << "printed, so sent";
    const std::vector<LigneArchiveCourrier> choisies = LignesSelectionneesArchive();
    ASSERT_EQ(choisies.size(), 1u);
    const auto nouvelle = LireEnregistrement<CourrierEnvoye>(choisies[0].NumeroSource);
    ASSERT_TRUE(nouvelle);
    EXPECT_GT(choisies[0].NumeroSource, perdue);
    EXPECT_EQ(nouvelle->Destinataire, eleve);
    EXPECT_EQ(nouvelle->NomFichier.Texte(), "") << "no file was written";
    EXPECT_EQ(win::FromQString(ControlesEcranArchiveCourrier().PanelFondPage->text()),
              TraduireCle("EcnAffArchiveCourrierArchiveNonPresente"));
}

// No letter in the period: Ctrl+P says so and opens nothing.
TEST_F(ArchiveCourriersImpressionDemo, ListeVideRienAImprimer) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    VieScolaire.DateDebut = std::floor(LireCalendrier().PremierJour);
    VieScolaire.DateFin = VieScolaire.DateDebut + 5;
    ASSERT_NO_FATAL_FAILURE(OuvrirPage());
    ASSERT_EQ(NombreLignesVisiblesArchive(), 0);
    EXPECT_EQ(win::FromQString(ControlesEcranArchiveCourrier().Label1->text()),
              " " + TraduireCle("EcnAffArchiveCourrierListeCourriersEnvoyes") + " 0");
    int formes = 0;
    test::Repondeur<TFicheImpCourriersEnvoyes> script([&](TFicheImpCourriersEnvoyes* fi) {
        ++formes;
        fi->Close();
    });
    messages.clear();
    CtrlP();
    EXPECT_EQ(formes, 0);
    EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("EcnImpCourriersEnvoyesAucunCourrier")), messages.end())
        << EtatCtrlP;
}

} // namespace
} // namespace tvl::essai_demo
