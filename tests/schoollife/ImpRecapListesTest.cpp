// The printouts of the recap list and of the missed-meals recap, the supervisor logged in, over the
// timetable fixture's pupils (ALICE and CLARA in 6A, BRUNO in 5B, DAVID without a class), each view
// shown in a host with its rows written as the count leaves them, printed to the office printer (a
// PDF read back): the printed rows against the view's getters, the classes closed on screen printed
// closed or opened by the option, the view's rows, order and open classes the same after every
// path (printed, previewed, refused for room, closed), the titles of every page and no row lost at
// a page break, the columns without absence reasons, the empty recap, the option kept; the meals'
// class headings, half-days, regimes and totals row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EtatVuesRecapEssai.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/ImpRecapListeAbsRet.h"
#include "schoollife/recap/ImpRecapRepasAbsRet.h"
#include "schoollife/recap/RecapListe.h"
#include "schoollife/recap/RecapRepas.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/SelectionsAbsences.h"

using namespace tvl;

namespace {

using test::LigneDe;
using test::DansLOrdre;

using Q = essai::Quinzaine;

struct LigneEssaiImpRecap {
    uint32_t eleve, classe, total;
    int32_t absences;
    uint32_t montants[6];
    int32_t retards;
};

// How a print ends.
enum class Chemin { Imprimante, Apercu, SansPlace, Fermee };

class ImpRecapListesEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<bool> absences_{AfficherAbsencesRecap}, retards_{AfficherRetardsRecap};
    essai::GardeCrochet<int> tri_{ColonneTriRecapListe};
    essai::GardeCrochet<std::string> triRepas_{ColonneTriRecapRepas};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    struct GardeContexte {
        ContexteRecapListeAbsRet avant = RecapListeAbsRet;
        ~GardeContexte() {
            ContexteRecapListeAbsRet& x = RecapListeAbsRet;
            x.PremierePlace = avant.PremierePlace, x.DernierePlace = avant.DernierePlace;
            x.Comptabilisation = avant.Comptabilisation;
        }
    } contexte_;
    test::ImprimantesEssai imprimantes_;
    bool cumul_ = false;
    uint8_t mode_ = 0;
    TVyxPanel hote;
    std::vector<std::string> messages;
    ResultatPassage passage;
    uint32_t david = 0;
    uint32_t pAlice = 0, pBruno = 0, pClara = 0, pDavid = 0, p5B = 0, p6A = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        cumul_ = CriteresRecapitulatifs().CumulParClasse;
        mode_ = CriteresRecapitulatifs().Comptabilisation;
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        david = e.UnEleve("DAVID");
        const auto eleve = [](uint32_t n) { return StockagePositionDuRecord(UniteEleves().Table(), n, UniteEleves().Description().IndexNom); };
        const auto classe = [](uint32_t n) { return StockagePositionDuRecord(UniteClasses().Table(), n, UniteClasses().Description().IndexNom); };
        pAlice = eleve(e.alice), pBruno = eleve(e.bruno), pClara = eleve(e.clara), pDavid = eleve(david);
        p5B = classe(e.cinquieme), p6A = classe(e.sixieme);
        ASSERT_EQ(p5B, 1u);
        ASSERT_EQ(p6A, 2u);
        VieScolaire.DateDebut = Q::Jour(1);
        VieScolaire.DateFin = Q::Jour(30, 10);
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
        hote.resize(1000, 500);
        hote.show();
    }
    void TearDown() override {
        RetirerRecapListeAbsRet();
        RetirerRecapRepasAbsRet();
        LibererTableRecapRepas();
        LibererFichesOuvertes();
        ViderOptions();
        CriteresRecapitulatifs().CumulParClasse = cumul_;
        CriteresRecapitulatifs().Comptabilisation = mode_;
        EssaiEmploiDuTemps::TearDown();
    }
    static void ViderOptions() {
        for (const char* n : {"impRecapListeAbsRet", "impRecapRepasAbsRet"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static bool Contient(const std::string& texte, const std::string& mot) { return texte.find(mot) != std::string::npos; }
    static std::string ToutLePdf(const std::string& fichier = "") {
        if (!fichier.empty()) return test::Poppler("pdftotext", {"-layout", QString::fromStdString(fichier), "-"});
        std::string t;
        for (int p = 1; p <= test::PagesImprimees(); ++p) t += test::PageImprimee(p);
        return t;
    }
    static size_t Compter(const std::string& texte, const std::string& mot) {
        size_t n = 0;
        for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
        return n;
    }

    // The recap list shown with those rows, the class rows and sort keys the count adds.
    void AfficherListe(bool cumul, const std::vector<LigneEssaiImpRecap>& lignes, const std::string& tri = "ColRecapListeAbsRetTotalAbs") {
        CriteresRecapitulatifs().CumulParClasse = cumul;
        CriteresRecapitulatifs().Comptabilisation = kComptageDJBrutes;
        if (!FicheRecapListeAbsRet()) AfficherRecapListeAbsRet(&hote);
        ASSERT_NE(FicheRecapListeAbsRet(), nullptr);
        AfficherAbsencesRecap = AfficherRetardsRecap = true;
        LibererTableRecapListeAbsRet();
        for (const LigneEssaiImpRecap& l : lignes) {
            LigneRecapListeAbsRet r{};
            r.Eleve = l.eleve, r.Classe = l.classe, r.NombreClasses = l.classe ? 1 : 0, r.Total = l.total, r.Absences = l.absences;
            r.Recevable = l.montants[0], r.NonRecevable = l.montants[1], r.HorsEtab = l.montants[2];
            r.DansEtab = l.montants[3], r.Sante = l.montants[4], r.NonSante = l.montants[5];
            r.Retards = l.retards;
            r.Visible = cumul ? 0 : 1;
            RecapListeAbsRet.Lignes.Ajouter(r);
        }
        CumulerParClasseRecapListe();
        TrierRecapListe(tri);
        AfficherLignesRecapListe();
        QApplication::processEvents();
    }
    // A class row of the list opened as the user opens it: a double click on its row.
    void OuvrirClasseListe(int position) {
        TVyxStringList* g = FicheRecapListeAbsRet()->ListeRecapListeAbsRet->Liste;
        vcl::TRect r;
        g->RectangleCellule(0, g->FixedRows() + position - 1, r);
        const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(g->Client(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(g->Client(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
    }
    // In landscape, the top and bottom margins typed (in tenths of millimetres: "999" is 9,99 cm).
    static void Marges(TQRVCLImprimante* p, const char* haut, const char* bas) {
        if (!p->BtnPaysage->isChecked()) QTest::mouseClick(p->BtnPaysage, Qt::LeftButton);
        const char* marges[] = {haut, bas};
        for (size_t k : {size_t(0), size_t(1)}) {
            QLineEdit* e = p->EditsMarges[k];
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClicks(e, marges[k]);
            QTest::keyClick(e, Qt::Key_Return);
        }
    }
    // The option's box ticked or not with the mouse, on the layout page where it stands.
    template <class Fiche> static void Deployer(Fiche& f, bool oui) {
        f.QRVCLImprimante1->Onglets->setCurrentWidget(f.QRVCLImprimante1->OngletMiseEnPage);
        QApplication::processEvents();
        if (f.CheckBoxDeploiement->isChecked() != oui)
            QTest::mouseClick(f.CheckBoxDeploiement, Qt::LeftButton, {}, QPoint(6, f.CheckBoxDeploiement->height() / 2));
        EXPECT_EQ(f.CheckBoxDeploiement->isChecked(), oui);
        EXPECT_EQ(f.BAvecDeploiement, oui);
    }
    // The form opened as the print command opens it from the view's source; `choisir` acts on it,
    // then the path ends it. False when no form was shown.
    template <class Fiche>
    bool Imprimer(SourceImpRecap (*source)(), Chemin chemin, const std::function<void(Fiche&)>& choisir = {}, const std::string& apercu = "",
                  const char* image = nullptr) {
        bool ouvert = false;
        passage = {};
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<Fiche*>(w); f && f->isVisible()) {
                    ouvert = true;
                    TQRVCLImprimante* p = f->QRVCLImprimante1;
                    if (choisir) choisir(*f);
                    if (image) test::SauverImage(f, image);
                    switch (chemin) {
                    case Chemin::Apercu:
                        f->QRVCLReport1.ShowPreview = [apercu](report::Report& r) { EXPECT_TRUE(r.ExportPdf(apercu)); };
                        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
                        break;
                    case Chemin::SansPlace:
                        Marges(p, "999", "999");
                        QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                        break;
                    case Chemin::Imprimante: QTest::mouseClick(p->BtnImprimer, Qt::LeftButton); break;
                    case Chemin::Fermee: break;
                    }
                    passage = f->DernierPassage;
                    if (f->isVisible()) QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
                    return;
                }
        });
        EXPECT_TRUE(OuvrirFicheImpression<Fiche>(std::function<SourceImpRecap()>(source)));
        return ouvert;
    }

    // ALICE (6A, 3), CLARA (6A, 1, nothing receivable), BRUNO (5B, 5), in raw half-days.
    std::vector<LigneEssaiImpRecap> Trois() const {
        return {
            {pAlice, p6A, 3, 2, {3, 0, 1, 2, 0, 3}, 1},
            {pClara, p6A, 1, 1, {0, 1, 0, 1, 1, 0}, 0},
            {pBruno, p5B, 5, 3, {2, 3, 5, 0, 0, 5}, 2},
        };
    }
    static std::string Nom(uint32_t position) {
        LigneRecapListeAbsRet l{};
        l.Eleve = position;
        std::string t;
        LireNomEleveLigneRecapListe(l, t);
        return t;
    }
};

// Grouped by class, 6A opened on screen and 5B closed: without the option the headings of both and
// the pupils of 6A only, with it every pupil, in the view's order; whatever the path, the view keeps
// its rows, their order and which classes are open.
TEST_F(ImpRecapListesEssai, LesClassesFermeesSelonLOptionEtLaVueGardee) {
    struct Cas {
        const char* Quoi;
        bool Option;
        Chemin Fin;
        bool Bruno;   // BRUNO printed
        bool Imprime; // something printed
    };
    const Cas cas[] = {
        {"printed as shown", false, Chemin::Imprimante, false, true},
        {"printed every class opened", true, Chemin::Imprimante, true, true},
        {"previewed every class opened", true, Chemin::Apercu, true, true},
        {"refused for room", true, Chemin::SansPlace, false, false},
        {"closed without printing", true, Chemin::Fermee, false, false},
    };
    const std::string apercu = essai::DossierArtefacts().toStdString() + "/impression-recap-liste-apercu-superviseur.pdf";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        ASSERT_NO_FATAL_FAILURE(AfficherListe(true, Trois()));
        // 6A (total 4) before 5B (total 5)
        ASSERT_EQ(essai::EtatVueRecapListe(), std::vector<std::string>({"2:0+", "1:0+", "2:3", "2:1", "1:2"}));
        OuvrirClasseListe(1);
        const std::vector<std::string> avant = essai::EtatVueRecapListe();
        ASSERT_EQ(avant, std::vector<std::string>({"2:0+", "2:3+", "2:1+", "1:0+", "1:2"}));
        const int lignesListe = FicheRecapListeAbsRet()->ListeRecapListeAbsRet->Liste->RowCount();
        messages.clear();
        std::remove(Pdf().c_str());
        std::remove(apercu.c_str());
        ASSERT_TRUE(Imprimer<TFicheImpRecapListeAbsRet>(
            SourceEcranRecapListe, c.Fin, [&](TFicheImpRecapListeAbsRet& f) {
                EXPECT_TRUE(f.GroupBoxOptions->isVisibleTo(&f)) << "grouped by class, the option shows";
                Deployer(f, c.Option);
            },
            apercu));
        EXPECT_EQ(essai::EtatVueRecapListe(), avant) << "the view's rows, order and open classes";
        EXPECT_EQ(FicheRecapListeAbsRet()->ListeRecapListeAbsRet->Liste->RowCount(), lignesListe);
        if (!c.Imprime) {
            EXPECT_EQ(test::PagesImprimees(), 0);
            EXPECT_EQ(messages, c.Fin == Chemin::SansPlace ? std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")}
                                                           : std::vector<std::string>{});
            continue;
        }
        EXPECT_TRUE(messages.empty()) << messages.front();
        const std::string t = ToutLePdf(c.Fin == Chemin::Apercu ? apercu : "");
        const std::string deux = U("2 " + TraduireCle("TvlAffRecapListeAbsRetEleves2"));
        const std::string un = U("1 " + TraduireCle("TvlAffRecapListeAbsRetEleves3"));
        std::vector<std::string> ordre = {deux, U(Nom(pClara)), U(Nom(pAlice)), un};
        if (c.Bruno) ordre.push_back(U(Nom(pBruno)));
        ordre.push_back(U("3 " + TraduireCle("TvlAffRecapListeAbsRetEleves2")));
        EXPECT_TRUE(DansLOrdre(t, ordre)) << t;
        EXPECT_EQ(Contient(t, U(Nom(pBruno))), c.Bruno) << t;
    }
}

// One row per pupil: every printed cell is the view's own text, in the columns' order; a zero
// amount shows "-"; the totals row; the page's titles with the period and the criteria.
TEST_F(ImpRecapListesEssai, LesLignesImprimeesSontCellesDeLaVue) {
    ASSERT_NO_FATAL_FAILURE(AfficherListe(false, Trois()));
    ASSERT_TRUE(Imprimer<TFicheImpRecapListeAbsRet>(SourceEcranRecapListe, Chemin::Imprimante, [](TFicheImpRecapListeAbsRet& f) {
        EXPECT_FALSE(f.GroupBoxOptions->isVisibleTo(&f)) << "no class rows, no option";
    }));
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string t = ToutLePdf();
    for (uint32_t p = 1; p <= CompterLignesVisiblesRecapListe(); ++p) {
        const LigneRecapListeAbsRet l = *LigneRecapListeALaPosition(p);
        std::string nom, classes, nombre, total, retards;
        LireNomEleveLigneRecapListe(l, nom);
        SCOPED_TRACE(nom);
        LireClassesLigneRecapListe(l, classes);
        LireNombreAbsencesLigneRecapListe(l, nombre);
        LireTotalLigneRecapListe(l, total);
        LireNombreRetardsLigneRecapListe(l, retards);
        std::vector<std::string> mots = {U(nom), U(classes), nombre, total};
        for (int c = 4; c <= 9; ++c) {
            std::string m;
            LireCategorieLigneRecapListe(l, c, m);
            mots.push_back(m);
        }
        mots.push_back(retards);
        EXPECT_TRUE(DansLOrdre(LigneDe(t, U(nom)), mots)) << LigneDe(t, U(nom));
    }
    // CLARA: nothing receivable, "-"
    EXPECT_TRUE(DansLOrdre(LigneDe(t, U(Nom(pClara))), {U(Nom(pClara)), "1", "1", "-", "1"})) << LigneDe(t, U(Nom(pClara)));
    std::string eleves, nombre, duree;
    LireTotalElevesRecapListe(eleves);
    LireTotalNombreAbsencesRecapListe(nombre);
    LireTotalDureeRecapListe(duree);
    EXPECT_EQ(eleves, "3 " + TraduireCle("TvlAffRecapListeAbsRetEleves2"));
    EXPECT_TRUE(DansLOrdre(LigneDe(t, U(eleves)), {U(eleves), nombre, duree})) << LigneDe(t, U(eleves));
    EXPECT_TRUE(Contient(t, U(TraduireCle("TvlConstPeriode") + " :"))) << t;
    EXPECT_TRUE(Contient(t, U(TraduireCle("EcnImpRecapTableauAbsRetCritere") + " :")));
    EXPECT_TRUE(Contient(t, U(TraduireCle("EcnCriteresSelectionAbsRetMotifsAbsence") + " (")));
    for (const char* cle : {"TvlAffRecapListeAbsRetRecevable", "TvlAffRecapListeAbsRetSante", "TvlAffRecapListeAbsRetRetards",
                            "TvlAffRecapListeAbsRetTotale", "TvlConstDuree"})
        EXPECT_TRUE(Contient(t, U(TraduireCle(cle)))) << cle;
    // a title wider than its column is shortened with "."
    const std::string titres = LigneDe(t, U(TraduireCle("TvlAffRecapListeAbsRetRetards")));
    EXPECT_TRUE(DansLOrdre(titres, {U(TraduireCle("TvlAffRecapListeAbsRetEleves")), U(TraduireCle("TvlAffRecapListeAbsRetClasses")),
                                    U(TraduireCle("TvlAffRecapListeAbsRetNombreAbs").substr(0, 6)), U(TraduireCle("TvlAffRecapListeAbsRetRetards"))}))
        << "names before classes without grouping: " << titres;
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-recap-liste-page-superviseur")});
}

// The columns by what the view shows: names and classes (classes first when grouped), the eight
// absence columns when an absence reason is used, lateness when a lateness reason is.
TEST_F(ImpRecapListesEssai, LesColonnesSelonLesMotifsEtLeCumul) {
    struct Cas {
        bool ParClasse, Absences, Retards;
        std::vector<int> Colonnes;
    };
    const Cas cas[] = {
        {false, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {true, true, true, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {false, false, true, {0, 1, 10}},
        {false, true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {true, false, false, {1, 0}},
    };
    for (const Cas& c : cas) {
        SourceImpRecap s;
        s.ParClasse = c.ParClasse, s.Absences = c.Absences, s.Retards = c.Retards;
        EXPECT_EQ(ColonnesImpRecapListe(s), c.Colonnes) << c.ParClasse << c.Absences << c.Retards;
        EXPECT_EQ(ColonnesImpRecapListe(s).size(), 2u + 8u * c.Absences + c.Retards);
    }
    // printed without absence reasons: the absence titles gone, lateness kept
    ASSERT_NO_FATAL_FAILURE(AfficherListe(false, Trois()));
    AfficherAbsencesRecap = false;
    AfficherLignesRecapListe();
    ASSERT_TRUE(Imprimer<TFicheImpRecapListeAbsRet>(SourceEcranRecapListe, Chemin::Imprimante));
    const std::string t = ToutLePdf();
    EXPECT_FALSE(Contient(t, U(TraduireCle("TvlAffRecapListeAbsRetRecevable")))) << t;
    EXPECT_FALSE(Contient(t, U(TraduireCle("TvlConstDuree"))));
    EXPECT_TRUE(Contient(t, U(TraduireCle("TvlAffRecapListeAbsRetRetards"))));
    EXPECT_TRUE(DansLOrdre(LigneDe(t, U(Nom(pBruno))), {U(Nom(pBruno)), "2"}));
}

// A page of few rows: every page starts with the period and the column titles, every row is
// printed once, on the page the arithmetic gives it.
TEST_F(ImpRecapListesEssai, ChaquePageASesTitresEtAucuneLigneNeSePerd) {
    std::vector<LigneEssaiImpRecap> lignes = Trois();
    lignes.push_back({pDavid, 0, 2, 1, {0, 2, 0, 2, 0, 2}, 0});
    ASSERT_NO_FATAL_FAILURE(AfficherListe(false, lignes));
    ASSERT_TRUE(Imprimer<TFicheImpRecapListeAbsRet>(SourceEcranRecapListe, Chemin::Imprimante,
                                                    [](TFicheImpRecapListeAbsRet& f) { Marges(f.QRVCLImprimante1, "999", "999"); }));
    ASSERT_EQ(passage.LignesParPage, 0u) << "the margins leave no room";
    // a little room: a few rows a page
    ASSERT_TRUE(Imprimer<TFicheImpRecapListeAbsRet>(SourceEcranRecapListe, Chemin::Imprimante,
                                                    [](TFicheImpRecapListeAbsRet& f) { Marges(f.QRVCLImprimante1, "999", "690"); }));
    const uint32_t parPage = passage.LignesParPage;
    ASSERT_GE(parPage, 1u);
    ASSERT_LE(parPage, 3u) << "the margins leave more room than the case needs";
    EXPECT_EQ(passage.Lignes, 5u) << "four pupils and the totals";
    const int pages = int((5 + parPage - 1) / parPage);
    ASSERT_EQ(test::PagesImprimees(), pages);
    std::vector<uint32_t> ordre;
    for (uint32_t p = 1; p <= 4; ++p) ordre.push_back(LigneRecapListeALaPosition(p)->Eleve);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::string t = test::PageImprimee(page);
        EXPECT_TRUE(Contient(t, U(TraduireCle("TvlConstPeriode") + " :"))) << t;
        EXPECT_TRUE(Contient(t, U(TraduireCle("TvlAffRecapListeAbsRetRecevable"))));
        for (uint32_t k = 0; k < 4; ++k)
            EXPECT_EQ(Contient(t, U(Nom(ordre[k]))), k / parPage == uint32_t(page - 1)) << Nom(ordre[k]);
    }
    EXPECT_TRUE(Contient(test::PageImprimee(pages), U("4 " + TraduireCle("TvlAffRecapListeAbsRetEleves2"))));
    std::string tout = ToutLePdf();
    for (uint32_t e : ordre) EXPECT_EQ(Compter(tout, U(Nom(e))), 1u) << Nom(e);
}

// An empty recap: the form does not open, the no-data text says why.
TEST_F(ImpRecapListesEssai, UnRecapVideNOuvrePasLaFiche) {
    ASSERT_NO_FATAL_FAILURE(AfficherListe(false, {}));
    EXPECT_FALSE(Imprimer<TFicheImpRecapListeAbsRet>(SourceEcranRecapListe, Chemin::Imprimante));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeAImprimer")});
    EXPECT_EQ(test::PagesImprimees(), 0);
    TFicheImpRecapListeAbsRet sans([] { return SourceImpRecap{}; });
    EXPECT_EQ(sans.Erreur, TraduireCle("TvlRepImpressionAucuneDonneeAImprimer")) << "no view shown";
}

// The option kept under the printout's name: ticked, closed, ticked at the next opening.
TEST_F(ImpRecapListesEssai, LOptionRevientALaProchaineOuverture) {
    ASSERT_NO_FATAL_FAILURE(AfficherListe(true, Trois()));
    ASSERT_TRUE(Imprimer<TFicheImpRecapListeAbsRet>(SourceEcranRecapListe, Chemin::Fermee,
                                                    [](TFicheImpRecapListeAbsRet& f) {
                                                        EXPECT_FALSE(f.CheckBoxDeploiement->isChecked()) << "false when absent";
                                                        Deployer(f, true);
                                                    },
                                                    "", "impression-recap-liste-fiche-superviseur"));
    bool coche = false;
    ASSERT_TRUE(Imprimer<TFicheImpRecapListeAbsRet>(SourceEcranRecapListe, Chemin::Fermee,
                                                    [&](TFicheImpRecapListeAbsRet& f) { coche = f.CheckBoxDeploiement->isChecked(); }));
    EXPECT_TRUE(coche);
}

// A pupil gone since the view counted him (his place in the name order empty) is not printed.
TEST_F(ImpRecapListesEssai, UnEleveDisparuNEstPasImprime) {
    std::vector<LigneEssaiImpRecap> lignes = Trois();
    lignes.push_back({99, p5B, 4, 2, {4, 0, 0, 4, 0, 4}, 0});
    ASSERT_NO_FATAL_FAILURE(AfficherListe(false, lignes));
    ASSERT_EQ(CompterLignesVisiblesRecapListe(), 4u);
    ASSERT_TRUE(Imprimer<TFicheImpRecapListeAbsRet>(SourceEcranRecapListe, Chemin::Imprimante));
    EXPECT_EQ(passage.Lignes, 4u) << "three pupils and the totals";
    const std::string t = ToutLePdf();
    for (uint32_t e : {pAlice, pBruno, pClara}) EXPECT_EQ(Compter(t, U(Nom(e))), 1u) << Nom(e);
}

// In colour the class rows' teal and the totals' pink fill their cells; in black and white every
// fill is white and the class rows' white text turns black.
TEST_F(ImpRecapListesEssai, LesCouleursEnNoirEtBlanc) {
    struct Cas {
        bool NoirEtBlanc;
        const char* Image;
    };
    const auto pixels = [](const QImage& im, QRgb couleur) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QRgb p = im.pixel(x, y);
                if (std::abs(qRed(p) - qRed(couleur)) <= 6 && std::abs(qGreen(p) - qGreen(couleur)) <= 6 && std::abs(qBlue(p) - qBlue(couleur)) <= 6) ++n;
            }
        return n;
    };
    for (const Cas& c : {Cas{false, "impression-recap-liste-couleur-superviseur"}, Cas{true, "impression-recap-liste-noir-et-blanc-superviseur"}}) {
        SCOPED_TRACE(c.Image);
        ASSERT_NO_FATAL_FAILURE(AfficherListe(true, Trois()));
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer<TFicheImpRecapListeAbsRet>(SourceEcranRecapListe, Chemin::Imprimante, [&](TFicheImpRecapListeAbsRet& f) {
            QCheckBox* nb = f.QRVCLImprimante1->CheckNoirEtBlanc;
            if (nb->isChecked() != c.NoirEtBlanc) QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(6, nb->height() / 2));
            EXPECT_EQ(nb->isChecked(), c.NoirEtBlanc);
        }));
        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string png = test::DossierArtefacts() + "/" + c.Image;
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), QString::fromStdString(png)});
        const QImage im(QString::fromStdString(png + ".png"));
        ASSERT_FALSE(im.isNull());
        EXPECT_EQ(pixels(im, qRgb(0x80, 0xBF, 0xBB)) > 50, !c.NoirEtBlanc) << "the class rows' teal";
        EXPECT_EQ(pixels(im, qRgb(0xFF, 0xE1, 0xF0)) > 50, !c.NoirEtBlanc) << "the totals' pink";
        EXPECT_GT(pixels(im, qRgb(0xC0, 0xC0, 0xC0)), 50) << "the titles' silver in both";
    }
}

// ---- the missed-meals recap --------------------------------------------------------------------

class ImpRecapRepasEssai : public ImpRecapListesEssai {
protected:
    // The meals recap shown, then those rows written: pupil, class, regime (0 none), absence, lunches, dinners.
    struct LigneRepas {
        uint32_t eleve, classe, regime;
        int32_t absences, midi, soir;
    };
    void AfficherRepas(bool cumul, bool heures, const std::vector<LigneRepas>& lignes) {
        CriteresRecapitulatifs().CumulParClasse = cumul;
        if (!FicheRecapRepasAbsRet()) AfficherRecapRepasAbsRet(&hote);
        ASSERT_NE(FicheRecapRepasAbsRet(), nullptr);
        DefinirVueStatAbsenceRetard(kVueRecapRepas);
        RecapRepasAbsRet.CumulParClasse = cumul;
        RecapRepasAbsRet.EnHeures = heures;
        RecapRepasAbsRet.Lignes.Vider();
        for (const LigneRepas& l : lignes) {
            LigneRecapRepas r{};
            r.Eleve = l.eleve, r.Classe = l.classe, r.NombreClasses = 1, r.Regime = l.regime;
            r.Absences = l.absences, r.RepasMidi = l.midi, r.RepasSoir = l.soir;
            r.Visible = cumul ? 0 : 1;
            RecapRepasAbsRet.Lignes.Ajouter(r);
        }
        if (cumul) CumulerParClasseRecapRepas();
        TrierRecapRepas(ColonneTriRecapRepas);
        FicheRecapRepasAbsRet()->DeclarerColonnes();
        FicheRecapRepasAbsRet()->ListeRecapRepasAbsRet->DefinirNombreLignes(int(CompterLignesVisiblesRecapRepas()), 0, 0);
        QApplication::processEvents();
    }
    std::vector<LigneRepas> TroisRepas() const {
        return {{pAlice, p6A, 0, 4, 2, 0}, {pClara, p6A, 0, 1, 0, 1}, {pBruno, p5B, 0, 2, 1, 1}};
    }
    // The staging rows the fill makes, read back from the form's row table.
    static std::vector<LigneImpRecapRepas> Remplies(TFicheImpRecapRepasAbsRet& f) {
        f.Lignes().Creer();
        f.Remplir();
        std::vector<LigneImpRecapRepas> v;
        for (uint32_t n = 1; f.Lignes().Lire(n); ++n) v.push_back(f.Lignes().Courante());
        f.Lignes().Liberer();
        return v;
    }
};

// The class headings "1 élève" and "2 élèves", the half-days with their two spaces, the pupil
// without a regime, the heading without one, the totals row over the pupils only.
TEST_F(ImpRecapRepasEssai, TitresDeClasseDemiJourneesEtTotaux) {
    ASSERT_NO_FATAL_FAILURE(AfficherRepas(true, false, TroisRepas()));
    TFicheImpRecapRepasAbsRet f(SourceEcranRecapRepas);
    ASSERT_TRUE(f.Erreur.empty());
    struct Cas {
        bool Option;
        std::vector<std::string> Noms;
    };
    const std::string demi = "  " + TraduireCle("TvlAffRecapRepasAbsRetDemiJourneeAbregee");
    const std::string un = "1 " + TraduireCle("TvlAffRecapRepasAbsRetEleve"), deux = "2 " + TraduireCle("TvlAffRecapRepasAbsRetEleves2");
    const std::vector<std::string> avant = essai::EtatVueRecapRepas();
    for (const Cas& c : {Cas{false, {un, deux, TraduireCle("TvlAffRecapRepasAbsRetTotal")}},
                         Cas{true, {un, Nom(pBruno), deux, Nom(pAlice), Nom(pClara), TraduireCle("TvlAffRecapRepasAbsRetTotal")}}}) {
        SCOPED_TRACE(c.Option);
        f.BAvecDeploiement = c.Option;
        const std::vector<LigneImpRecapRepas> v = Remplies(f);
        std::vector<std::string> noms;
        for (const LigneImpRecapRepas& l : v) noms.push_back(l.Nom.Texte());
        EXPECT_EQ(noms, c.Noms);
        for (const LigneImpRecapRepas& l : v) {
            SCOPED_TRACE(l.Nom.Texte());
            EXPECT_EQ(l.Regime.Texte(), l.EstClasse || l.EstTotal ? "" : TraduireCle("TvlAffRecapRepasAbsRetSansRegime"));
            EXPECT_EQ(l.EstClasse, l.Nom.Texte() == un || l.Nom.Texte() == deux);
        }
        EXPECT_EQ(v.back().EstTotal, 1);
        EXPECT_EQ(v.back().Absences.Texte(), "7" + demi);
        EXPECT_EQ(v.back().Midi.Texte(), "3");
        EXPECT_EQ(v.back().Soir.Texte(), "2");
        EXPECT_EQ(v[0].Absences.Texte(), "2" + demi) << "5B's heading sums BRUNO";
        EXPECT_EQ(essai::EtatVueRecapRepas(), avant) << "the view left as it was";
    }
}

// Printed to the office printer grouped by class with every class opened: the three title rows,
// the classes column first, the totals label, the view left closed.
TEST_F(ImpRecapRepasEssai, ImprimeParClasseEtLaVueGardee) {
    ASSERT_NO_FATAL_FAILURE(AfficherRepas(true, true, TroisRepas()));
    const std::vector<std::string> avant = essai::EtatVueRecapRepas();
    ASSERT_TRUE(Imprimer<TFicheImpRecapRepasAbsRet>(
        SourceEcranRecapRepas, Chemin::Imprimante, [](TFicheImpRecapRepasAbsRet& f) { Deployer(f, true); }, "",
        "impression-recap-repas-fiche-superviseur"));
    EXPECT_EQ(essai::EtatVueRecapRepas(), avant);
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string t = ToutLePdf();
    EXPECT_TRUE(Contient(t, U(TraduireCle("EcnCriteresSelectionAbsRetRegimes") + " ("))) << t;
    EXPECT_TRUE(Contient(t, U(TraduireCle("TvlConstPeriode") + " :")));
    EXPECT_LT(t.find(U(TraduireCle("TvlAffRecapRepasAbsRetClasses"))), t.find(U(TraduireCle("TvlAffRecapRepasAbsRetEleves"))));
    for (uint32_t e : {pAlice, pBruno, pClara}) EXPECT_EQ(Compter(t, U(Nom(e))), 1u) << Nom(e);
    std::string midi;
    LireTotalRepasMidiRecapRepas(midi);
    EXPECT_TRUE(DansLOrdre(LigneDe(t, U(TraduireCle("TvlAffRecapRepasAbsRetTotal"))), {U(TraduireCle("TvlAffRecapRepasAbsRetTotal")), midi}));
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-recap-repas-page-superviseur")});
    // refused for room: the view still closed
    messages.clear();
    ASSERT_TRUE(Imprimer<TFicheImpRecapRepasAbsRet>(SourceEcranRecapRepas, Chemin::SansPlace,
                                                    [](TFicheImpRecapRepasAbsRet& f) { Deployer(f, true); }));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(essai::EtatVueRecapRepas(), avant);
}

// A meals row whose pupil is gone is not printed; the headings and totals stay the view's.
TEST_F(ImpRecapRepasEssai, UnEleveDisparuNEstPasImprime) {
    std::vector<LigneRepas> lignes = TroisRepas();
    lignes.push_back({99, p5B, 0, 3, 1, 0});
    ASSERT_NO_FATAL_FAILURE(AfficherRepas(false, false, lignes));
    TFicheImpRecapRepasAbsRet f(SourceEcranRecapRepas);
    std::vector<std::string> noms;
    for (const LigneImpRecapRepas& l : Remplies(f)) noms.push_back(l.Nom.Texte());
    EXPECT_EQ(noms, std::vector<std::string>({Nom(pAlice), Nom(pBruno), Nom(pClara), TraduireCle("TvlAffRecapRepasAbsRetTotal")}));
}

// The absences as the view counts them, on pupil rows and the totals row alike: hours and minutes
// in hours mode, the count and "  1/2j" in half-days.
TEST_F(ImpRecapRepasEssai, AbsencesEnHeuresOuEnDemiJournees) {
    for (const bool heures : {false, true}) {
        SCOPED_TRACE(heures ? "hours" : "half-days");
        ASSERT_NO_FATAL_FAILURE(AfficherRepas(false, heures, TroisRepas()));
        TFicheImpRecapRepasAbsRet f(SourceEcranRecapRepas);
        const std::vector<LigneImpRecapRepas> v = Remplies(f);
        ASSERT_EQ(v.size(), 4u);
        const auto attendu = [heures](int32_t n) {
            std::string t;
            if (heures) FormaterDureeDePlaces(n, t);
            else t = std::to_string(n) + "  " + TraduireCle("TvlAffRecapRepasAbsRetDemiJourneeAbregee");
            return t;
        };
        EXPECT_EQ(v[0].Absences.Texte(), attendu(4)) << "ALICE";
        EXPECT_EQ(v[3].Absences.Texte(), attendu(7)) << "the totals";
        if (heures) {
            EXPECT_NE(v[3].Absences.Texte(), "7");
        }
    }
}

} // namespace
