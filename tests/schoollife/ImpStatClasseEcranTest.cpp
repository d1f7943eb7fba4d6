// The class rates' printouts printed to PDF from the view's state, logged in as the office user, read
// back and compared cell by cell with the view's getters; the reasons named when not all are chosen;
// nothing to print refused before the form opens, and a page without room refused with the form left
// open and the view unchanged; the colours in colour and in black and white.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "schoollife/stats/ImpStatClasseAbsRet.h"
#include "schoollife/stats/StatClasseAbsRet.h"
#include "tables/EssaiCours.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using test::ToutLePdf;
using test::LigneDe;
using test::DansLOrdre;

using Q = essai::Quinzaine;

// Sets up two classes with a few absences and latenesses, then drives the real print form and
// reads the PDF back as text. A test first fills the view with Construire, then calls Imprimer,
// which clicks through the form from a queued callback and keeps its result in `passage`.
// TextesVue reads the view through its getters, giving the reference the PDF is compared with. The
// view, the sort column, the message hook and the selection criteria are globals, so SetUp and
// TearDown must stay paired. Messages shown along the way collect in `messages` instead of waiting
// for a click.
class ImpStatClasseEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // SetUp overwrites the four globals wrapped by these guards. As members they are destroyed
    // only after TearDown has run, when the sets built by SetUp have already been released.
    essai::GardeCrochet<std::string> tri_{ColonneTriStatClasse};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<CriteresRecapAbsRet> abs_{SelectionsAbsences[kCriteresStatistiquesAbsences]};
    essai::GardeCrochet<CriteresRecapAbsRet> ret_{SelectionsAbsences[kCriteresStatistiquesRetards]};
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;
    ResultatPassage passage;
    // Addresses of the sets initialised by SetUp, 2 criteria of 8 sets each, so that TearDown
    // releases exactly those 16.
    std::vector<LongSet*> ensembles_;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // Answers OK at once and keeps only the text. The lambda holds `this`, so the hook must
        // not be called once the fixture is gone.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        for (CriteresRecapAbsRet* c : {&Abs(), &Ret()}) {
            // Each set has to be initialised before Choisir can empty and fill it, so this loop
            // comes ahead of the choices below.
            for (LongSet* s : {&c->Classes, &c->MotifsAbsence, &c->MotifsRetard, &c->Regimes, &c->Professeurs, &c->Matieres, &c->Jours,
                               &c->Creneaux}) {
                *s = LongSet{};
                LongSetInitialiser(*s);
                ensembles_.push_back(s);
            }
            c->Construits = false;
            Choisir(c->Classes, {e.sixieme, e.cinquieme});
            // Number 0 is the entry without a reason. With no other reason chosen, a test that
            // creates a named one makes the selection incomplete.
            Choisir(c->MotifsAbsence, {0});
            Choisir(c->MotifsRetard, {0});
            // Five day indexes counted from 0, matching the five dates from 7 to 11 that
            // Construire passes.
            Choisir(c->Jours, {0, 1, 2, 3, 4});
            c->ChoixPourTaux = kTauxParJour;
            c->LigneOuColonne = 1;
            c->Comptabilisation = kComptageDJBulletin;
        }
        ColonneTriStatClasse = kColStatClasseNom;
        InitialiserContexteStatClasse();
        VyxPrinter().SetPrinterIndex(0);
        // A PDF left by an earlier run would otherwise be read as the result of this one.
        std::remove(Pdf().c_str());
        ViderOptions();
        // Monday 7 to Friday 11 September: ALICE in 6A, BRUNO in 5B.
        for (auto [eleve, jour, centiemes] : {std::tuple{e.alice, 7, 100}, {e.alice, 8, 300}, {e.alice, 10, 1200}, {e.bruno, 7, 300000},
                                              {e.bruno, 8, 4500}, {e.bruno, 11, 100}}) {
            // AbsenceModifierDJBulletin is given no record, so it must directly follow the
            // creation of the absence it changes. The amounts add up to 1600 for ALICE and 304600
            // for BRUNO, which keeps the figures of the two classes far apart.
            ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(jour, 0), Q::Place(jour, 3), 0));
            ASSERT_TRUE(AbsenceModifierDJBulletin(centiemes));
        }
        // One lateness per class, both with reason 0. MotifsDeRetardSelonCeuxUtilises relies on
        // this: the reasonless entry is already in use before it adds BUS.
        ASSERT_TRUE(RetardCreer(e.alice, Q::Place(8, 1), 0, 0, "", 5));
        ASSERT_TRUE(RetardCreer(e.bruno, Q::Place(9, 0), 0, 0, "", 5));
    }
    void TearDown() override {
        LibererContexteStatClasse();
        ViderOptions();
        // Done after the context is freed and before the base class tears down its own data.
        for (LongSet* s : ensembles_) LongSetLiberer(*s);
        EssaiEmploiDuTemps::TearDown();
    }
    static CriteresRecapAbsRet& Abs() { return SelectionsAbsences[kCriteresStatistiquesAbsences]; }
    static CriteresRecapAbsRet& Ret() { return SelectionsAbsences[kCriteresStatistiquesRetards]; }
    static void Choisir(LongSet& ensemble, const std::vector<uint32_t>& valeurs) {
        // Emptied first, so a second call within a test replaces the choice instead of adding to
        // it.
        LongSetVider(ensemble);
        for (uint32_t v : valeurs) LongSetAjouter(v, ensemble);
    }
    static void ViderOptions() {
        // Run before and after each test, so that options kept under these two names do not pass
        // from one test to the next. Within a test they are not cleared between two prints.
        for (const char* n : {"impStatAbsenceClasse", "impStatRetardClasse"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    // The program's texts are in a Windows code page while the PDF's text is compared as UTF-8;
    // without this conversion an accented label would not be found.
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static void Construire(uint8_t vue) {
        // The view picks its own criteria here, so `retards` given to Imprimer afterwards must
        // agree with `vue`.
        RemplirContexteStatClasse(vue, Q::Jour(7), Q::Jour(11), vue == kVueTauxClasseRet ? Ret() : Abs());
        ConstruireStatClasseAbsRet();
    }
    // The form opened as the print command opens it; `choisir` acts on it before the print button.
    bool Imprimer(bool retards, bool sansPlace, const std::function<void(TFicheImpStatClasse&)>& choisir = {}, bool* resteOuverte = nullptr) {
        bool ouvert = false;
        passage = {};
        // Queued before the form is opened because OuvrirFicheImpression keeps control until the
        // form closes; the callback runs inside that wait and fills the locals read afterwards.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpStatClasse*>(w); f && f->isVisible()) {
                    ouvert = true;
                    TQRVCLImprimante* p = f->QRVCLImprimante1;
                    if (choisir) choisir(*f);
                    if (sansPlace) {
                        // Landscape makes the page 210 mm high on A4. Margins of 99.9 mm at top
                        // and bottom then leave 210 - 199.8 = 10.2 mm, too little for the minimum
                        // number of rows.
                        if (!p->BtnPaysage->isChecked()) QTest::mouseClick(p->BtnPaysage, Qt::LeftButton);
                        QLineEdit* m[] = {p->EditsMarges[0], p->EditsMarges[1]};
                        for (QLineEdit* e : m) {
                            QTest::mouseClick(e, Qt::LeftButton);
                            QTest::keyClick(e, Qt::Key_Home);
                            QTest::keyClicks(e, "999");
                            QTest::keyClick(e, Qt::Key_Return);
                        }
                    }
                    QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                    // Copied as soon as the print click returns, while the form object can still
                    // be read, whether it has closed or stayed open.
                    passage = f->DernierPassage;
                    if (resteOuverte) *resteOuverte = f->isVisible();
                    // A refused print leaves the form up. Unless it is closed here, the opening
                    // call below would not return and the test would hang.
                    if (f->isVisible()) QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
                    return;
                }
        });
        // True is expected even when the form is refused for lack of statistics; only `ouvert`
        // tells whether it was really shown.
        EXPECT_TRUE(OuvrirFicheImpression<TFicheImpStatClasse>(retards));
        return ouvert;
    }
    // The view's texts: per class its name and rate, per row its rate, label and cells.
    static std::vector<std::vector<std::string>> TextesVue() {
        // Layout of the result: [0] class names, [1] class rates, then one entry per row from [2]
        // on, holding rate, label and cells. The cell of class k, counted from 1, is therefore at
        // index k + 1.
        std::vector<std::vector<std::string>> v;
        const uint32_t n = NombreClassesStatClasse();
        std::vector<std::string> noms, taux;
        for (uint32_t k = 1; k <= n; ++k) {
            std::string t;
            LireNomClasseStatClasse(k, t);
            noms.push_back(t);
            LireTauxClasseStatClasse(k, t);
            taux.push_back(t);
        }
        v.push_back(noms);
        v.push_back(taux);
        // AllerALaLigneStatClasse sets the current row that the getters without a row number read,
        // and its false return past the last row ends the loop.
        for (uint32_t p = 1; AllerALaLigneStatClasse(p); ++p) {
            std::vector<std::string> r(2);
            LireTauxLigneStatClasse(r[0]);
            LireLibelleLigneStatClasse(r[1]);
            for (uint32_t k = 1; k <= n; ++k) {
                std::string t;
                LireCelluleStatClasse(k, t);
                r.push_back(t);
            }
            v.push_back(r);
        }
        return v;
    }
};

TEST_F(ImpStatClasseEssai, LesCellulesImprimeesSontCellesDeLaVue) {
    struct Cas {
        uint8_t vue;
        const char* titre;
        const char* image;
    };
    for (const Cas& c : {Cas{kVueTauxClasseAbs, "EcnImpStatAbsenceClasseTitrePageAbsences", "impression-stat-classe-absences-superviseur"},
                         Cas{kVueTauxClasseRet, "EcnImpStatRetardClasseTitrePageRetards", "impression-stat-classe-retards-superviseur"}}) {
        SCOPED_TRACE(c.image);
        Construire(c.vue);
        const std::vector<std::vector<std::string>> avant = TextesVue();
        // Names and class rates fill the first two entries, so 3 means at least one statistics
        // row; with fewer, the loop over rows would check nothing.
        ASSERT_GE(avant.size(), 3u);
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer(c.vue == kVueTauxClasseRet, false));
        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string t = ToutLePdf();
        EXPECT_NE(t.find(U(TraduireCle(c.titre))), std::string::npos);
        // Looks up the line holding the first class's name and wants the second after it, which
        // shows that both columns share one header row.
        EXPECT_TRUE(DansLOrdre(LigneDe(t, U(avant[0][0])), {U(avant[0][0]), U(avant[0][1])})) << t;
        const std::string desTaux = U(TraduireCle(c.vue == kVueTauxClasseRet ? "EcnImpStatRetardClasseDesRetards" : "EcnAffStatClasseAbsRetDesAbsences"));
        EXPECT_TRUE(DansLOrdre(LigneDe(t, desTaux), {desTaux, U(avant[1][0]), U(avant[1][1])})) << t;
        // each statistics row: its rate, its label, then its cells in the class columns' order
        for (size_t r = 2; r < avant.size(); ++r) {
            std::vector<std::string> mots;
            for (const std::string& m : avant[r])
                if (!m.empty()) mots.push_back(U(m));
            EXPECT_TRUE(DansLOrdre(LigneDe(t, U(avant[r][1])), mots)) << avant[r][1] << "\n" << t;
        }
        EXPECT_EQ(TextesVue(), avant) << "the view as it was";
        // Only renders page 1 as a picture for the artefacts folder; no check depends on it.
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + c.image)});
    }
}

TEST_F(ImpStatClasseEssai, LesMotifsNommesQuandTousNeSontPasChoisis) {
    // Gives the selection {0} something to leave out: MALADIE exists but is not chosen, so the
    // reasons block appears, with its singular title for one reason.
    ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
    Choisir(Abs().MotifsAbsence, {0});
    Construire(kVueTauxClasseAbs);
    ASSERT_TRUE(Imprimer(false, false));
    std::string t = ToutLePdf();
    EXPECT_NE(t.find(U(TraduireCle("EcnImpStatAbsenceClasseMotifConcerne") + " :")), std::string::npos) << t;
    EXPECT_NE(t.find(U(TraduireCle("TvlAffStatMotifAbsRetMotifNonConnu"))), std::string::npos);

    // every reason, the reasonless entry included: no reasons block
    std::vector<uint32_t> tous = MotifsAbsenceNumeros();
    // Added by hand to the numbered reasons, since the reasonless entry must be chosen too for the
    // selection to be complete.
    tous.push_back(0);
    Choisir(Abs().MotifsAbsence, tous);
    Construire(kVueTauxClasseAbs);
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer(false, false));
    t = ToutLePdf();
    // Singular and plural titles are both looked for, as either would reveal a reasons block.
    EXPECT_EQ(t.find(U(TraduireCle("EcnImpStatAbsenceClasseMotifConcerne"))), std::string::npos) << t;
    EXPECT_EQ(t.find(U(TraduireCle("EcnImpStatAbsenceClasseMotifsConcernes"))), std::string::npos);
}

TEST_F(ImpStatClasseEssai, RefusSansStatistiqueEtSansPlace) {
    // nothing built: the form does not open
    messages.clear();
    // SetUp initialises the context but builds no statistics, so the refusal comes with exactly
    // one message.
    EXPECT_FALSE(Imprimer(false, false));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpStatAbsenceMotifAucuneRessource")});

    Construire(kVueTauxClasseAbs);
    const std::vector<std::vector<std::string>> avant = TextesVue();
    messages.clear();
    std::remove(Pdf().c_str());
    bool ouverte = false;
    ASSERT_TRUE(Imprimer(false, true, {}, &ouverte));
    EXPECT_TRUE(ouverte) << "the form left open";
    EXPECT_EQ(passage.Lignes, 0u);
    // Shows that the refusal comes from the row count of the page and not from an empty view,
    // which was built just above.
    EXPECT_LT(passage.LignesParPage, kLignesParPageMinStatClasse);
    // the Return that confirms a margin is also the print button's: every attempt refused alike
    ASSERT_FALSE(messages.empty());
    for (const std::string& m : messages) EXPECT_EQ(m, TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant"));
    EXPECT_EQ(test::PagesImprimees(), 0);
    EXPECT_EQ(TextesVue(), avant);
}

TEST_F(ImpStatClasseEssai, LesCouleursEnNoirEtBlanc) {
    const auto pixels = [](const QImage& im, QRgb couleur) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QRgb p = im.pixel(x, y);
                // Each channel may differ by 6, so the pink's green value of 225 matches from 219
                // to 231 and slight rendering differences still count.
                if (std::abs(qRed(p) - qRed(couleur)) <= 6 && std::abs(qGreen(p) - qGreen(couleur)) <= 6 && std::abs(qBlue(p) - qBlue(couleur)) <= 6) ++n;
            }
        return n;
    };
    struct Cas {
        bool noirEtBlanc;
        const char* image;
    };
    Construire(kVueTauxClasseAbs);
    for (const Cas& c : {Cas{false, "impression-stat-classe-couleur-superviseur"}, Cas{true, "impression-stat-classe-noir-et-blanc-superviseur"}}) {
        SCOPED_TRACE(c.image);
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer(false, false, [&](TFicheImpStatClasse& f) {
            QCheckBox* nb = f.QRVCLImprimante1->CheckNoirEtBlanc;
            // Clicked only when the state differs, as the box may still hold the previous case's
            // setting. The point 6 pixels from the left aims at the box itself, since the widget's
            // centre may lie beyond its caption.
            if (nb->isChecked() != c.noirEtBlanc) QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(6, nb->height() / 2));
            EXPECT_EQ(nb->isChecked(), c.noirEtBlanc);
        }));
        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string png = test::DossierArtefacts() + "/" + c.image;
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), QString::fromStdString(png)});
        const QImage im(QString::fromStdString(png + ".png"));
        ASSERT_FALSE(im.isNull());
        // More than 50 matching pixels counts as present, so a few stray ones do not make the
        // colour appear in black and white.
        EXPECT_EQ(pixels(im, qRgb(0xFF, 0xE1, 0xF0)) > 50, !c.noirEtBlanc) << "the rates' pale pink";
        EXPECT_GT(pixels(im, qRgb(0xC0, 0xC0, 0xC0)), 50) << "the labels' silver in both";
    }
}

// Lateness: the reasons are listed unless every reason in use was chosen; a chosen reason nobody
// used does not stand for a used one left out.
TEST_F(ImpStatClasseEssai, MotifsDeRetardSelonCeuxUtilises) {
    ASSERT_TRUE(MotifRetardCreer("BUS"));
    ASSERT_TRUE(MotifRetardCreer("TRAIN"));
    uint32_t bus = 0, train = 0;
    // Creation only reports success, so the numbers are found by reading the records back and
    // comparing labels.
    for (uint32_t m : MotifsRetardNumeros())
        if (const std::optional<MotifRetard> r = LireEnregistrement<MotifRetard>(m)) {
            if (r->Libelle.Texte() == "BUS") bus = m;
            if (r->Libelle.Texte() == "TRAIN") train = m;
        }
    ASSERT_NE(bus, 0u);
    ASSERT_NE(train, 0u);
    // From here the reasons in use are 0 and BUS, while TRAIN exists unused.
    ASSERT_TRUE(RetardCreer(e.bruno, Q::Place(10, 2), bus, 0, "", 5));
    const std::string nonConnu = U(TraduireCle("TvlAffStatMotifAbsRetMotifNonConnu"));
    struct Cas {
        std::vector<uint32_t> choisis;
        const char* titre;  // null: no reasons block
        std::vector<std::string> noms;
    };
    // The last case is the telling one: {0, train} has as many entries as the two reasons in use,
    // yet BUS is missing, so comparing counts alone would wrongly hide the block.
    const Cas cas[] = {
        {{0}, "EcnImpStatRetardClasseMotifConcerne", {nonConnu}},
        {{0, bus}, nullptr, {}},
        {{0, bus, train}, nullptr, {}},
        {{0, train}, "EcnImpStatRetardClasseMotifsConcernes", {nonConnu, "TRAIN"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.choisis.size());
        Choisir(Ret().MotifsRetard, c.choisis);
        Construire(kVueTauxClasseRet);
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer(true, false));
        const std::string t = ToutLePdf();
        for (const char* cle : {"EcnImpStatRetardClasseMotifConcerne", "EcnImpStatRetardClasseMotifsConcernes"}) {
            // The null title is tested first because a std::string cannot be built from it. At
            // most one of the two titles is expected per case.
            const bool attendu = c.titre && std::string(c.titre) == cle;
            EXPECT_EQ(t.find(U(TraduireCle(cle)) + " :") != std::string::npos, attendu) << cle << "\n" << t;
        }
        if (!c.noms.empty()) {
            // The reasonless entry comes first, and two class columns leave room for two reasons
            // on the same line.
            EXPECT_TRUE(DansLOrdre(LigneDe(t, c.noms[0]), c.noms)) << t;
        }
    }
}

// The class columns a block holds follow the printable width typed in the side margins (A4
// portrait, 210 mm): between 60 and 82.5 mm one class a block, not none; at 190 mm both classes
// in one block.
TEST_F(ImpStatClasseEssai, ClassesParBlocSelonLesMarges) {
    struct Cas {
        const char* marge;  // each side, tenths of a millimetre as typed
        uint32_t blocs;
    };
    Construire(kVueTauxClasseAbs);
    const std::vector<std::vector<std::string>> vue = TextesVue();
    ASSERT_EQ(vue[0].size(), 2u);
    // Printable widths are 190, 85, 70 and 60 mm. With 60 mm of fixed columns and 22.5 mm per
    // class, 190 mm has room for 5 classes and 85 mm for 1; 70 and 60 mm have room for none and
    // still get 1. Two classes thus need one block, then two.
    for (const Cas& c : {Cas{"100", 1}, Cas{"625", 2}, Cas{"700", 2}, Cas{"750", 2}}) {
        SCOPED_TRACE(c.marge);
        std::remove(Pdf().c_str());
        messages.clear();
        ASSERT_TRUE(Imprimer(false, false, [&](TFicheImpStatClasse& f) {
            TQRVCLImprimante* p = f.QRVCLImprimante1;
            // Entries 2 and 3 are the side margins; 0 and 1, used by Imprimer for the page without
            // room, are left alone.
            for (size_t k : {size_t(2), size_t(3)}) {
                QLineEdit* e = p->EditsMarges[k];
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_Home);
                QTest::keyClicks(e, c.marge);
                QTest::keyClick(e, Qt::Key_Return);
            }
        }));
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string t = ToutLePdf();
        // the class names on one row, or each on its own block's
        for (const std::string& nom : vue[0]) {
            const std::string ligne = LigneDe(t, U(nom));
            ASSERT_FALSE(ligne.empty()) << nom << "\n" << t;
            // With two blocks, the line found for one class must not contain the other's name.
            if (c.blocs == 1) EXPECT_TRUE(DansLOrdre(ligne, {U(vue[0][0]), U(vue[0][1])})) << t;
            else EXPECT_EQ(ligne.find(U(vue[0][nom == vue[0][0] ? 1 : 0])), std::string::npos) << t;
        }
        size_t titres = 0;
        const std::string desAbs = U(TraduireCle("EcnAffStatClasseAbsRetDesAbsences"));
        // The rates' label is printed once in each block's headers, so on a single page its
        // occurrences count the blocks.
        for (size_t q = t.find(desAbs); q != std::string::npos; q = t.find(desAbs, q + 1)) ++titres;
        EXPECT_EQ(titres, c.blocs) << t;
        if (std::string(c.marge) == "700")
            test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                                       QString::fromStdString(test::DossierArtefacts() + "/impression-stat-classe-etroite-superviseur")});
    }
}

} // namespace
