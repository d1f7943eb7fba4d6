// The marks tables printout in the real main window on the demo base: the marks tab listed by
// class, services picked in the chooser with the mouse, the print command, one of the panel's three
// sources printed to the test printer's PDF and read back. Every selected service is printed, in the
// list's order; a pupil's printed line carries the grid's texts; the screen shows the same grid,
// order and pupil afterwards; blank tables print no mark and keep the averages off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ServiceImpressionEssai.h"
#include "admin/MotDePasse.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "marks/ConnexionNotes.h"
#include "marks/impressions/EcnImpNotesSaisieParRessource.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/saisie/EcnOptionAffichageNote.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {
namespace {

struct ImpressionTN {
    bool Ouverte = false;
    ResultatPassage Passage;
    std::vector<uint32_t> Imprimes, Attendus;
    std::string Compte;  // the selection radio's caption
    std::string Texte;
};

// What the screen shows: its service, its pupils in display order, its current pupil.
struct EtatEcranTN {
    uint32_t Service = 0;
    std::vector<uint32_t> Eleves;
    uint32_t Courant = 0;
    size_t Colonnes = 0;
    bool operator==(const EtatEcranTN&) const = default;
};

class ImpressionTableauxNotesDemo : public essai_demo::FenetreSurDemo {
public:
    test::ImprimantesEssai imprimantes;

    static std::string Utf8TN(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    static TVyxSortedStringList* ChoixTN() { return FicheListeServicesSelection->ListeServicesSelection; }

    // The marks tab by class, a class clicked in the classes list.
    void MontrerGrilleTN() {
        SelectionnerOnglet(kOngletNotes, 2, true);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(FicheAffichageNote, nullptr);
        TFicheListeRessources* classes = FicheListeClasses();
        ASSERT_NE(classes, nullptr);
        QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(5)).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_FALSE(ListeServices().Lignes.empty());
    }
    // A click on a row of the chooser (a row of the service list), with Ctrl to add it.
    static void CliquerServiceTN(int32_t ligne, Qt::KeyboardModifiers touches) {
        TVyxSortedStringList* l = ChoixTN();
        const int row = ligne + l->Liste->FixedRows();
        l->Liste->EcrirePremiereLigneVisible(row);
        essai_coquille::TournerJusquAOisivete();
        vcl::TRect r;
        l->RectangleCellule(0, row, r);
        ASSERT_GT(r.Right, r.Left);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The rows of main services with tests, in the list's order.
    static std::vector<int32_t> LignesAvecDevoirsTN() {
        std::vector<int32_t> v;
        const auto& lignes = ListeServices().Lignes;
        for (size_t i = 0; i < lignes.size(); ++i)
            if (!lignes[i].SousService && lignes[i].NombreDevoirsService > 0) v.push_back(int32_t(i));
        return v;
    }
    static EtatEcranTN EtatTN() {
        EtatEcranTN e;
        const GrilleNotes& g = FicheAffichageNote->Grille;
        e.Service = FicheAffichageNote->Service;
        for (size_t i : g.Ordre) e.Eleves.push_back(g.Lignes[i].Eleve);
        e.Courant = g.LigneCourante < g.Lignes.size() ? g.Lignes[g.LigneCourante].Eleve : 0;
        e.Colonnes = g.Colonnes.size();
        return e;
    }
    // Ctrl+P; in the printout's window the source, black and white and the table kind clicked as
    // the user does, then Print; the PDF read back.
    ImpressionTN ImprimerTN(TRessourceImpression source, bool noirEtBlanc, bool vierge,
                            std::function<void(TFicheImpNotesSaisieParRessource*)> apres = {}) {
        ImpressionTN r;
        VyxPrinter().SetPrinterIndex(0);
        const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
        std::remove(pdf.c_str());
        {
            test::Repondeur<TFicheImpNotesSaisieParRessource> repondeur([&](TFicheImpNotesSaisieParRessource* fi) {
                r.Ouverte = true;
                TQRVCLImprimante* p = fi->QRVCLImprimante1;
                QRadioButton* radio = source == TRessourceImpression::Selection    ? p->RadioSelection
                                      : source == TRessourceImpression::Extraction ? p->RadioExtraction
                                                                                   : p->RadioTout;
                r.Compte = radio->text().toStdString();
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, 5));
                if (p->CheckNoirEtBlanc->isChecked() != noirEtBlanc) QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
                QRadioButton* tableau = vierge ? fi->RadioButtonTabNotesVierges : fi->RadioButtonTabNotesAvecDonnees;
                if (!tableau->isChecked()) QTest::mouseClick(tableau, Qt::LeftButton, {}, QPoint(5, 5));
                r.Attendus = fi->ServicesAImprimer(source);
                QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                r.Passage = fi->DernierPassage;
                r.Imprimes = fi->ServicesImprimes;
                if (apres) apres(fi);
                if (fi->isVisible()) fi->Close();
            });
            CtrlP();
        }
        r.Texte = test::ToutLePdf();
        return r;
    }
    // The subject line of a service's header block.
    static std::string LigneMatiereTN(uint32_t service) {
        std::string matiere;
        SurEnregistrement(UniteServices(), service, [&] { matiere = LibelleMatiereService(); });
        return Utf8TN(TraduireCle("TvlConstMatiere") + " : " + matiere);
    }
};

// The page with that control of the panel's tabs shown.
void MontrerOngletTN(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* onglets = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr)) {
            onglets->setCurrentWidget(p);
            essai_coquille::TournerJusquAOisivete();
            return;
        }
}

// Three services selected (the marks tab's chooser takes one by the mouse; the two others are
// added to its selection): the three are printed, in the list's order, the count beside the radio
// is three; the pupils' lines carry the grid's texts; the screen is the same afterwards.
TEST_F(ImpressionTableauxNotesDemo, SelectionDeTroisServices) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(MontrerGrilleTN());
    const std::vector<int32_t> lignes = LignesAvecDevoirsTN();
    ASSERT_GE(lignes.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    const uint32_t premier = ListeServices().Lignes[size_t(lignes[0])].Service;
    ASSERT_EQ(FicheAffichageNote->Service, premier);
    // the texts of the first service's grid, as the screen shows them
    GrilleNotes& g = FicheAffichageNote->Grille;
    ASSERT_FALSE(g.Lignes.empty());
    ASSERT_FALSE(g.Colonnes.empty());
    struct LigneAttendue {
        std::string nom;
        std::vector<std::string> textes;
    };
    std::vector<LigneAttendue> attendues;
    const size_t courante = g.LigneCourante;
    for (size_t i : g.Ordre) {
        g.LigneCourante = i;
        LigneAttendue a{Utf8TN(TexteNomEleveLigne(g.Lignes[i])), {Utf8TN(TexteMoyenneNetteLigne(g))}};
        if (OptionsNotes.MoyenneBrute) a.textes.push_back(TexteMoyenneBruteLigne(g));
        for (size_t c = 0; c < std::min<size_t>(g.Colonnes.size(), 3); ++c) a.textes.push_back(Utf8TN(TexteNoteImpression(c, g)));
        attendues.push_back(a);
    }
    g.LigneCourante = courante;
    // the chooser of the marks tab takes one row at a time: two more rows added to its selection
    // as a multi-selection list would, and published
    for (int32_t ligne : {lignes[1], lignes[2]}) ASSERT_TRUE(ChoixTN()->SelectionnerLigne(ligne + 1));
    ValiderSelectionServices();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionServices.Lignes.size(), 3u);
    const std::vector<uint32_t> trois = {premier, ListeServices().Lignes[size_t(lignes[1])].Service,
                                         ListeServices().Lignes[size_t(lignes[2])].Service};
    const EtatEcranTN avant = EtatTN();
    test::SauverImage(f, "tableaux-notes-ecran-avant-superviseur");

    const ImpressionTN r = ImprimerTN(TRessourceImpression::Selection, false, false);
    ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
    EXPECT_TRUE(r.Passage.Imprime) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(r.Attendus, trois);
    EXPECT_EQ(r.Imprimes, trois);
    EXPECT_NE(r.Compte.find("3"), std::string::npos) << r.Compte;
    // every page holds exactly its rows
    ASSERT_GT(r.Passage.LignesParPage, 0u);
    EXPECT_EQ(r.Passage.Lignes % r.Passage.LignesParPage, 0u);
    EXPECT_EQ(uint32_t(r.Passage.Pages), r.Passage.Lignes / r.Passage.LignesParPage);
    EXPECT_EQ(test::PagesImprimees(), r.Passage.Pages);
    // the three services' tables, one after the other in the list's order
    size_t position = 0;
    for (uint32_t s : trois) {
        const size_t p = r.Texte.find(LigneMatiereTN(s), position);
        ASSERT_NE(p, std::string::npos) << LigneMatiereTN(s);
        position = p;
    }
    // the first table's pupils: name, averages and marks of the grid on one printed line
    for (const LigneAttendue& a : attendues) {
        const std::string ligne = test::LigneDe(r.Texte, a.nom);
        ASSERT_FALSE(ligne.empty()) << a.nom;
        std::vector<std::string> mots{a.nom};
        mots.insert(mots.end(), a.textes.begin(), a.textes.end());
        mots.erase(std::remove(mots.begin(), mots.end(), std::string()), mots.end());
        EXPECT_TRUE(test::DansLOrdre(ligne, mots)) << ligne;
    }
    EXPECT_NE(r.Texte.find(Utf8TN(TraduireCle("EcnAffNoteMoyenneClasse"))), std::string::npos);
    // the screen: the same service, pupils, order and current pupil, the same selection
    EXPECT_EQ(EtatTN(), avant);
    EXPECT_EQ(SelectionServices.Lignes.size(), 3u);
    test::SauverImage(f, "tableaux-notes-ecran-apres-superviseur");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The list's services and every service: what the count says is printed, in that order, each
// page full.
TEST_F(ImpressionTableauxNotesDemo, ExtractionEtTout) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(MontrerGrilleTN());
    const std::vector<int32_t> lignes = LignesAvecDevoirsTN();
    ASSERT_FALSE(lignes.empty());
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    size_t extraits = 0;
    for (TRessourceImpression source : {TRessourceImpression::Extraction, TRessourceImpression::Tout}) {
        SCOPED_TRACE(int(source));
        const ImpressionTN r = ImprimerTN(source, false, false);
        ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
        EXPECT_TRUE(r.Passage.Imprime) << essai_coquille::MessagesVus(messages);
        EXPECT_NE(r.Compte.find(std::to_string(r.Attendus.size())), std::string::npos) << r.Compte;
        // the services printed are those of the source with tests in the period, in its order
        std::vector<uint32_t> avecDevoirs;
        for (uint32_t s : r.Attendus)
            if (std::find(r.Imprimes.begin(), r.Imprimes.end(), s) != r.Imprimes.end()) avecDevoirs.push_back(s);
        EXPECT_EQ(avecDevoirs, r.Imprimes);
        EXPECT_FALSE(r.Imprimes.empty());
        EXPECT_EQ(r.Passage.Lignes % r.Passage.LignesParPage, 0u);
        size_t position = 0;
        for (uint32_t s : r.Imprimes) {
            const size_t p = r.Texte.find(LigneMatiereTN(s), position);
            EXPECT_NE(p, std::string::npos) << LigneMatiereTN(s);
            if (p != std::string::npos) position = p;
        }
        if (source == TRessourceImpression::Extraction) extraits = r.Imprimes.size();
        else EXPECT_GT(r.Imprimes.size(), extraits);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Blank tables in black and white: the pupils without marks or averages; the averages option
// saved off; the first page as a picture.
TEST_F(ImpressionTableauxNotesDemo, TableauxViergesEnNoirEtBlanc) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(MontrerGrilleTN());
    const std::vector<int32_t> lignes = LignesAvecDevoirsTN();
    ASSERT_FALSE(lignes.empty());
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    GrilleNotes& g = FicheAffichageNote->Grille;
    ASSERT_FALSE(g.Lignes.empty());
    const size_t courante = g.LigneCourante;
    g.LigneCourante = g.Ordre[0];
    const std::string nom = Utf8TN(TexteNomEleveLigne(g.Lignes[g.Ordre[0]]));
    const std::string moyenne = Utf8TN(TexteMoyenneNetteLigne(g));
    g.LigneCourante = courante;
    const ImpressionTN r = ImprimerTN(TRessourceImpression::Selection, true, true);
    ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
    EXPECT_TRUE(r.Passage.Imprime) << essai_coquille::MessagesVus(messages);
    const std::string ligne = test::LigneDe(r.Texte, nom);
    ASSERT_FALSE(ligne.empty()) << nom;
    if (!moyenne.empty()) {
        EXPECT_EQ(ligne.find(moyenne), std::string::npos) << ligne;
    }
    EXPECT_EQ(r.Texte.find(Utf8TN(TraduireCle("EcnAffNoteMoyenneClasse"))), std::string::npos);
    const QString png = ::essai::DossierArtefacts() + "/tableaux-notes-vierges-noir-et-blanc-superviseur";
    test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile",
                               QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
    // saved with the averages and the services without tests off, blank kept
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(NomImpressionNotesSaisie(3));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->LireBooleen("BTableauVierge", false));
    EXPECT_FALSE(p->LireBooleen("BMoyennesEleves", true));
    EXPECT_FALSE(p->LireBooleen("BServicesSansDevoir", true));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A service given two sub-services averaged by sub-subject, each with a test of the first term
// marked for every pupil: its table carries one column per sub-service under the caption of the
// sub-averages, each titled with its sub-subject and coefficient, each pupil's sub-averages as the
// grid writes them. Over the year of its terms, in black and white, the dates row holds each term's
// caption under its period column beside the captions of the tests' terms.
TEST_F(ImpressionTableauxNotesDemo, SousServicesEtLibellesDesPeriodes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(MontrerGrilleTN());
    const std::vector<int32_t> lignes = LignesAvecDevoirsTN();
    ASSERT_FALSE(lignes.empty());
    const uint32_t service = ListeServices().Lignes[size_t(lignes[0])].Service;
    essai_demo::ChoisirPeriodeCommeLeChoix(2, kPeriodeT1);
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    ASSERT_FALSE(FicheAffichageNote->Grille.Colonnes.empty()) << "a test of the first term";
    const double date = FicheAffichageNote->Grille.Colonnes.front().Date;
    std::vector<uint32_t> eleves;
    for (const LigneEleveGrille& l : FicheAffichageNote->Grille.Lignes)
        eleves.push_back(l.Eleve);
    {
        TPositionSauvee position(UniteServices().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
        const uint32_t matiere = ServiceCourant().Matiere;
        const std::pair<const char*, TNote> sous[] = {{"Ecrit", TNote(2 * 256)}, {"Oral", kNoteUn}};
        for (size_t k = 0; k < 2; ++k) {
            ASSERT_TRUE(CreerSousMatiere(matiere, sous[k].first));
            ASSERT_TRUE(CreerSousService(service, NumeroCourant(UniteSousMatieres()), sous[k].second));
            const uint32_t sousService = NumeroCourant(UniteServices());
            ASSERT_TRUE(CreerDevoir(sousService, kNoteUn, false, date, false, false, "", kNoteVingt, false,
                                    {{sousService, kPeriodeT1, 0}}));
            const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
            for (size_t e = 0; e < eleves.size(); ++e)
                ASSERT_TRUE(NoteDEleveCreer(TNote((8 + (e + 3 * k) % 10) * 256), eleves[e], devoir, true));
        }
        for (uint32_t p : {kPeriodeT1, kPeriodeT2, kPeriodeT3}) {
            ASSERT_TRUE(ChercherRelationPeriodeService(p, service)) << p;
            ASSERT_TRUE(ModifierMoyenneParSousMatiereRelationPeriodeService(true));
        }
    }
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    GrilleNotes& g = FicheAffichageNote->Grille;
    ASSERT_EQ(FicheAffichageNote->Service, service);
    ASSERT_EQ(g.SousServices.size(), 2u) << "the two coefficient groups";
    // each pupil's sub-averages as the grid writes them
    std::vector<std::pair<std::string, std::vector<std::string>>> attendues;
    const size_t courante = g.LigneCourante;
    for (size_t i : g.Ordre) {
        g.LigneCourante = i;
        std::vector<std::string> t;
        for (size_t k = 0; k < g.SousServices.size(); ++k)
            t.push_back(Utf8TN(TexteMoyenneSousServiceLigne(k, g)));
        attendues.push_back({Utf8TN(TexteNomEleveLigne(g.Lignes[i])), t});
    }
    g.LigneCourante = courante;
    ImpressionTN r = ImprimerTN(TRessourceImpression::Selection, false, false);
    ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
    EXPECT_TRUE(r.Passage.Imprime) << essai_coquille::MessagesVus(messages);
    std::string suite;
    for (const test::MotPdf& m : test::MotsPdf(test::ImprimantesEssai::Fichier("Bureau")))
        suite += m.texte;
    std::string legende = Utf8TN(TraduireCle("EcnAffNoteMoySousService"));
    // the slanted caption comes out in pieces, the sub-subjects' between them: its first words
    legende.erase(std::remove(legende.begin(), legende.end(), ' '), legende.end());
    legende = legende.substr(0, legende.find('-'));
    EXPECT_NE(suite.find(legende), std::string::npos) << "the bar's caption\n" << suite;
    for (const char* nom : {"Ecrit", "Oral"})
        EXPECT_NE(suite.find(nom), std::string::npos) << nom << "\n" << suite;
    for (const auto& [nom, textes] : attendues) {
        const std::string ligne = test::LigneDe(r.Texte, nom);
        ASSERT_FALSE(ligne.empty()) << nom << "\n" << r.Texte;
        for (const std::string& t : textes)
            if (!t.empty()) {
                EXPECT_NE(ligne.find(t), std::string::npos) << nom << ": " << t << "\n" << ligne;
            }
    }
    const QString png = ::essai::DossierArtefacts() + "/tableaux-notes-sous-services-superviseur";
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile",
                               QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));

    // the year of the terms, in black and white: each test's terms captioned under its date, and each
    // period column's own term under it
    essai_demo::ChoisirPeriodeCommeLeChoix(1, kPeriodeAnnee);
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    ASSERT_TRUE(FicheAffichageNote->Grille.ModeAnnee) << "the period-averages mode";
    r = ImprimerTN(TRessourceImpression::Selection, true, false);
    ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
    EXPECT_TRUE(r.Passage.Imprime) << essai_coquille::MessagesVus(messages);
    // on the first page: the tests' dates, the terms' captions; left of the first date, the period
    // columns' own, one for each term
    const std::string abrege = Utf8TN(TraduireCle("TvlImpNotesSaisieAbreviationTrimestre"));
    std::vector<test::MotPdf> dates, libelles;
    for (const test::MotPdf& m : test::MotsPdf(test::ImprimantesEssai::Fichier("Bureau"))) {
        if (m.page != 1)
            continue;
        if (m.texte.size() == 5 && m.texte[2] == '/')
            dates.push_back(m);
        if (m.texte.size() == abrege.size() + 1 && m.texte.compare(0, abrege.size(), abrege) == 0)
            libelles.push_back(m);
    }
    ASSERT_FALSE(dates.empty()) << r.Texte;
    double gauche = dates.front().xMin;
    for (const test::MotPdf& d : dates)
        gauche = std::min(gauche, d.xMin);
    std::vector<std::string> periodes;
    size_t desDevoirs = 0;
    for (const test::MotPdf& l : libelles) {
        if (l.xMax <= gauche)
            periodes.push_back(l.texte);
        else
            ++desDevoirs;
    }
    std::sort(periodes.begin(), periodes.end());
    EXPECT_EQ(periodes, (std::vector<std::string>{abrege + "1", abrege + "2", abrege + "3"}))
        << "under the period columns";
    EXPECT_EQ(desDevoirs, dates.size()) << "each test's term under its date";
    const QString annee = ::essai::DossierArtefacts() + "/tableaux-notes-annee-noir-et-blanc-superviseur";
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile",
                               QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")), annee});
    EXPECT_TRUE(QFile::exists(annee + ".png"));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A group's service: the header names the group, each pupil's line his class; the grid's class
// column and its average row's caption.
TEST_F(ImpressionTableauxNotesDemo, ServiceDeGroupe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    SelectionnerOnglet(kOngletNotes, 3, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageNote, nullptr);
    TFicheListeRessources* groupes = FicheListeGroupes();
    ASSERT_NE(groupes, nullptr);
    std::vector<int32_t> lignes;
    for (int k = 0; k < groupes->Liste->count() && lignes.empty(); ++k) {
        QTest::mouseClick(groupes->Liste->viewport(), Qt::LeftButton, {}, groupes->Liste->visualItemRect(groupes->Liste->item(k)).center());
        essai_coquille::TournerJusquAOisivete();
        lignes.clear();
        for (int32_t l : LignesAvecDevoirsTN())
            if (const auto s = LireEnregistrement<Service>(ListeServices().Lignes[size_t(l)].Service); s && s->Groupe && !s->Classe)
                lignes.push_back(l);
    }
    ASSERT_FALSE(lignes.empty()) << "a group service with tests";
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    const GrilleNotes& g = FicheAffichageNote->Grille;
    ASSERT_TRUE(g.ColonneClasse);
    ASSERT_FALSE(g.Lignes.empty());
    const LigneEleveGrille& premier = g.Lignes[g.Ordre[0]];
    const ImpressionTN r = ImprimerTN(TRessourceImpression::Selection, false, false);
    ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
    EXPECT_TRUE(r.Passage.Imprime) << essai_coquille::MessagesVus(messages);
    EXPECT_NE(r.Texte.find(Utf8TN(TraduireCle("TvlConstGroupe") + " : ")), std::string::npos);
    EXPECT_EQ(r.Texte.find(Utf8TN(TraduireCle("TvlConstClasse") + " : ")), std::string::npos);
    EXPECT_NE(r.Texte.find(Utf8TN(TraduireCle("EcnAffNoteMoyenneGroupe"))), std::string::npos);
    const std::string ligne = test::LigneDe(r.Texte, Utf8TN(TexteNomEleveLigne(premier)));
    EXPECT_TRUE(test::DansLOrdre(ligne, {Utf8TN(TexteNomEleveLigne(premier)), Utf8TN(TexteClasseLigne(premier))})) << ligne;
}

// A font so large that the name column, the slanted titles and one test column do not fit: the
// message that the page has no room, nothing printed, the form left open.
TEST_F(ImpressionTableauxNotesDemo, PasDePlacePourUneColonne) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(MontrerGrilleTN());
    const std::vector<int32_t> lignes = LignesAvecDevoirsTN();
    ASSERT_FALSE(lignes.empty());
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    bool ouverte = false, resteOuverte = false;
    ResultatPassage passage;
    {
        test::Repondeur<TFicheImpNotesSaisieParRessource> repondeur([&](TFicheImpNotesSaisieParRessource* fi) {
            ouverte = true;
            QComboBox* taille = fi->QRVCLImprimante1->ComboTaille;
            MontrerOngletTN(taille);
            // the largest size, chosen with the keyboard
            taille->setFocus();
            QTest::keyClick(taille, Qt::Key_End);
            essai_coquille::TournerJusquAOisivete();
            QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            passage = fi->DernierPassage;
            resteOuverte = fi->isVisible();
            fi->Close();
        });
        CtrlP();
    }
    ASSERT_TRUE(ouverte) << EtatCtrlP;
    EXPECT_FALSE(passage.Imprime);
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_TRUE(resteOuverte);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant"));
    messages.clear();
}

// A connected teacher prints his own services only, whichever source.
class ImpressionTableauxNotesEnseignant : public ImpressionTableauxNotesDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

TEST_F(ImpressionTableauxNotesEnseignant, SeulsSesServices) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
    // a teacher of a class service
    uint32_t professeur = 0;
    for (uint32_t n : ServicesDansLOrdreDeLIndex())
        if (const auto s = LireEnregistrement<Service>(n); !professeur && s && s->Principal && s->Classe && s->Professeur >= 2)
            professeur = s->Professeur;
    ASSERT_NE(professeur, 0u);
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(professeur));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, false));
    SelectionnerOnglet(kOngletNotes, 2, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageNote, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_GT(classes->Liste->count(), 0);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    for (TRessourceImpression source : {TRessourceImpression::Extraction, TRessourceImpression::Tout}) {
        SCOPED_TRACE(int(source));
        const ImpressionTN r = ImprimerTN(source, false, false);
        ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
        for (uint32_t s : r.Attendus) EXPECT_TRUE(ServiceEstDuProfesseurDe(s, professeur)) << s;
        if (source == TRessourceImpression::Tout) {
            EXPECT_FALSE(r.Attendus.empty());
            EXPECT_TRUE(r.Passage.Imprime) << essai_coquille::MessagesVus(messages);
        }
    }
}

// The form's options: filling with empty columns and widening exclude each other; blank tables
// turn the two data options off and grey them; each click is the option at once.
TEST_F(ImpressionTableauxNotesDemo, OptionsDeLaFiche) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(MontrerGrilleTN());
    const std::vector<int32_t> lignes = LignesAvecDevoirsTN();
    ASSERT_FALSE(lignes.empty());
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    bool ouverte = false;
    {
        test::Repondeur<TFicheImpNotesSaisieParRessource> repondeur([&](TFicheImpNotesSaisieParRessource* fi) {
            ouverte = true;
            const auto cliquer = [](QAbstractButton* b) {
                MontrerOngletTN(b);
                ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
            };
            MontrerOngletTN(fi->RadioButtonTabNotesVierges);
            test::SauverImage(fi, "tableaux-notes-fiche-options-superviseur");
            MontrerOngletTN(fi->CheckBoxCompleterColVides);
            test::SauverImage(fi, "tableaux-notes-fiche-mise-en-page-superviseur");
            if (fi->CheckBoxCompleterColVides->isChecked()) cliquer(fi->CheckBoxCompleterColVides);
            if (fi->CheckBoxElargirColonnes->isChecked()) cliquer(fi->CheckBoxElargirColonnes);
            cliquer(fi->CheckBoxCompleterColVides);
            EXPECT_TRUE(fi->Options.BCompleterColVides);
            cliquer(fi->CheckBoxElargirColonnes);
            EXPECT_TRUE(fi->Options.BElargirColonnes);
            EXPECT_FALSE(fi->Options.BCompleterColVides);
            EXPECT_FALSE(fi->CheckBoxCompleterColVides->isChecked());
            cliquer(fi->CheckBoxCompleterColVides);
            EXPECT_FALSE(fi->Options.BElargirColonnes);
            EXPECT_FALSE(fi->CheckBoxElargirColonnes->isChecked());
            if (!fi->CheckBoxMoyennesEleves->isChecked()) cliquer(fi->CheckBoxMoyennesEleves);
            EXPECT_TRUE(fi->Options.BMoyennesEleves);
            cliquer(fi->RadioButtonTabNotesVierges);
            EXPECT_FALSE(fi->Options.BMoyennesEleves);
            EXPECT_FALSE(fi->Options.BServicesSansDevoir);
            EXPECT_FALSE(fi->CheckBoxMoyennesEleves->isEnabled());
            cliquer(fi->RadioButtonTabNotesAvecDonnees);
            EXPECT_TRUE(fi->CheckBoxMoyennesEleves->isEnabled());
            EXPECT_TRUE(fi->Options.BMoyennesEleves);  // read again from its box
            fi->Close();
        });
        CtrlP();
    }
    ASSERT_TRUE(ouverte) << EtatCtrlP;
    // saved at closing under the classes listing's tree
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(NomImpressionNotesSaisie(3));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->LireBooleen("BCompleterColVides", false));
    EXPECT_FALSE(p->LireBooleen("BElargirColonnes", true));
    EXPECT_FALSE(p->LireBooleen("BTableauVierge", true));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The shown service's table printed on a queue of a real print service (a private cupsd): the
// job the queue received read back, the table's pupils in the grid's order.
TEST_F(ImpressionTableauxNotesDemo, ImprimeSurUneFileDuServiceDImpression) {
    essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    essai::ImprimantesDuSystemeEssai systeme;
    ASSERT_EQ(SystemeImprimante.ParDefaut(), cups.File());
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(MontrerGrilleTN());
    const std::vector<int32_t> lignes = LignesAvecDevoirsTN();
    ASSERT_FALSE(lignes.empty());
    ASSERT_NO_FATAL_FAILURE(CliquerServiceTN(lignes[0], {}));
    const GrilleNotes& g = FicheAffichageNote->Grille;
    std::vector<std::string> noms;
    for (size_t i : g.Ordre) noms.push_back(Utf8TN(TexteNomEleveLigne(g.Lignes[i])));
    ASSERT_FALSE(noms.empty());
    int formes = 0;
    std::string imprimante;
    test::Repondeur<TFicheImpNotesSaisieParRessource> repondeur([&](TFicheImpNotesSaisieParRessource* fi) {
        ++formes;
        TQRVCLImprimante* p = fi->QRVCLImprimante1;
        imprimante = p->LabelNomImprimante->text().toStdString();
        QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
        if (fi->isVisible()) fi->Close();
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_NE(imprimante.find(cups.File()), std::string::npos) << imprimante;
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(travail), "-"});
    EXPECT_NE(texte.find(LigneMatiereTN(lignes.empty() ? 0 : ListeServices().Lignes[size_t(lignes[0])].Service)), std::string::npos);
    EXPECT_TRUE(test::DansLOrdre(texte, noms)) << texte.substr(0, 3000);
}

} // namespace
} // namespace tvl
