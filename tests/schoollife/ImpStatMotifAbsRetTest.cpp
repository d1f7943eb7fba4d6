// The printouts of the statistics by reason: the rows laid out from the view's texts (the classes
// block with each option, two classes a line past four, the table's header again at a page start,
// the names wrapped over as many rows as they take, the colour cells white in black and white), and
// over the timetable fixture the classes of the radio counted as well as named, the view's own
// statistics back afterwards; forty classes of the base printed to PDF, their names wrapped by the
// printout's measure on rows of their own above the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "GardeCrochet.h"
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
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/ImpStatMotifAbsRet.h"
#include "schoollife/stats/StatMotifAbsRet.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"

using namespace tvl;

namespace imp_stat_motif_essai {

// A row as the test reads it: its kind and its texts joined, the reason colour apart.
struct VueLigne {
    int Genre;
    std::string Textes;
    uint32_t Couleur = 0x00FFFFFF;
    bool operator==(const VueLigne&) const = default;
};
std::ostream& operator<<(std::ostream& o, const VueLigne& l) { return o << l.Genre << "[" << l.Textes << "]" << std::hex << l.Couleur; }

std::vector<VueLigne> Lire(const std::vector<LigneImpStatMotif>& v) {
    std::vector<VueLigne> r;
    for (const LigneImpStatMotif& l : v) {
        std::string t;
        for (const std::string& x : {l.Texte.Texte(), l.Noms.Texte(), l.TexteStatut.Texte(), l.Code.Texte(), l.TauxClasse.Texte(), l.TauxEtab.Texte(),
                                     l.Classe1.Texte(), l.ChiffreClasse1.Texte(), l.Classe2.Texte(), l.ChiffreClasse2.Texte()})
            if (!x.empty()) t += (t.empty() ? "" : "|") + x;
        r.push_back({l.Genre, t, l.Genre == kMotifImpStatMotif ? l.CouleurMotif : 0x00FFFFFF});
    }
    return r;
}

std::string T(const char* cle) { return TraduireCle(cle); }

SourceImpStatMotif Source(bool retards, int classes, int motifs) {
    SourceImpStatMotif s;
    s.Retards = retards;
    for (int i = 1; i <= classes; ++i) s.Classes.push_back({"C" + std::to_string(i), i == 2 ? "" : ":  " + std::to_string(i) + ",00%"});
    s.ChiffreEtab = retards ? "0" : "0,00%";
    for (int i = 1; i <= motifs; ++i) s.Motifs.push_back({uint32_t(0x10 * i), "K" + std::to_string(i), "M" + std::to_string(i), "1,00%", "2,00%"});
    s.Statuts = {{{"10,00%", "11,00%"}, {"20,00%", "21,00%"}, {"30,00%", "31,00%"}}};
    return s;
}

std::vector<VueLigne> Vides(int n) { return std::vector<VueLigne>(size_t(n), VueLigne{kVideImpStatMotif, ""}); }

void Ajouter(std::vector<VueLigne>& v, const std::vector<VueLigne>& w) { v.insert(v.end(), w.begin(), w.end()); }

std::vector<VueLigne> Entete(bool retards, bool plusieurs, bool suite) {
    const char* cle = retards ? (plusieurs ? "EcnImpStatRetardMotifTauxAbsClassesCiDessus" : "EcnImpStatRetardMotifTauxAbsClasseCiDessus")
                              : (plusieurs ? "EcnImpStatAbsenceMotifTauxAbsClassesCiDessus" : "EcnImpStatAbsenceMotifTauxAbsClasseCiDessus");
    std::vector<VueLigne> v = {{kTitreImpStatMotif, T(cle) + (suite ? " " + T("EcnImpStatAbsenceMotifSuite") : "") + " :"}};
    Ajouter(v, Vides(1));
    v.push_back({kEnteteImpStatMotif, T("TvlConstMotif") + "|" + T("TvlAffStatMotifAbsRetTauxClasse") + "|" + T("TvlAffStatMotifAbsRetTauxEtab")});
    return v;
}

VueLigne Motif(int i, bool noirEtBlanc) {
    return {kMotifImpStatMotif, "M" + std::to_string(i) + "|K" + std::to_string(i) + "|1,00%|2,00%", noirEtBlanc ? 0x00FFFFFFu : uint32_t(0x10 * i)};
}

// The options off: the names' row, the table; the class-concerned title singular for one class.
TEST(ImpStatMotifAbsRet, SansOptionsLesNomsPuisLeTableau) {
    struct Cas {
        bool retards;
        int classes;
        const char* titre;
    } cas[] = {
        {false, 1, "EcnImpStatAbsenceMotifClasseConcernee"},
        {false, 3, "EcnImpStatAbsenceMotifClassesConcernees"},
        {true, 2, "EcnImpStatAbsenceMotifClassesConcernees"},
    };
    for (const Cas& k : cas) {
        const SourceImpStatMotif s = Source(k.retards, k.classes, 2);
        std::string noms;
        for (const ClasseImpStatMotif& c : s.Classes) noms += (noms.empty() ? "" : ", ") + c.Nom;
        std::vector<VueLigne> attendu = Vides(2);
        attendu.push_back({kTitreImpStatMotif, T(k.titre) + " :"});
        Ajouter(attendu, Vides(1));
        attendu.push_back({kNomsClassesImpStatMotif, noms});
        Ajouter(attendu, Vides(3));
        Ajouter(attendu, Entete(k.retards, k.classes >= 2, false));
        attendu.push_back(Motif(1, false));
        attendu.push_back(Motif(2, false));
        // the status block is the absences' only, and off here
        EXPECT_EQ(Lire(LignesImpStatMotif(s, {false, false, false}, 0, nullptr)), attendu) << k.retards << " " << k.classes;
        if (k.retards) {
            EXPECT_EQ(Lire(LignesImpStatMotif(s, {false, true, false}, 0, nullptr)), attendu) << "no status block for lateness";
        }
    }
}

// With the global figure: the establishment's, then the classes one a line up to four, two a line
// past four (1 and 5, 2 and 6, 3 and 7, 4 alone), a zero rate left empty.
TEST(ImpStatMotifAbsRet, ClassesDeuxParLigneAuDelaDeQuatre) {
    struct Cas {
        int classes;
        std::vector<std::string> lignes;
    } cas[] = {
        {3, {"C1|:  1,00%", "C2", "C3|:  3,00%"}},
        {4, {"C1|:  1,00%", "C2", "C3|:  3,00%", "C4|:  4,00%"}},
        {7, {"C1|:  1,00%|C5|:  5,00%", "C2|C6|:  6,00%", "C3|:  3,00%|C7|:  7,00%", "C4|:  4,00%"}},
        {8, {"C1|:  1,00%|C5|:  5,00%", "C2|C6|:  6,00%", "C3|:  3,00%|C7|:  7,00%", "C4|:  4,00%|C8|:  8,00%"}},
    };
    for (const Cas& k : cas) {
        const std::vector<VueLigne> v = Lire(LignesImpStatMotif(Source(false, k.classes, 1), {true, false, false}, 0, nullptr));
        std::vector<VueLigne> attendu = Vides(2);
        attendu.push_back({kTitreImpStatMotif, T("EcnImpStatAbsenceMotifTauxGlobal") + " :"});
        Ajouter(attendu, Vides(1));
        // the establishment's rate printed though zero
        attendu.push_back({kRetraitImpStatMotif, "- " + T("EcnImpStatAbsenceMotifDeLEtablissement") + " : 0,00%"});
        Ajouter(attendu, Vides(1));
        attendu.push_back({kRetraitImpStatMotif, "- " + T("EcnImpStatAbsenceMotifParClasse") + " :"});
        Ajouter(attendu, Vides(1));
        for (const std::string& l : k.lignes) attendu.push_back({kClassesImpStatMotif, l});
        Ajouter(attendu, Vides(2));
        Ajouter(attendu, Entete(false, true, false));
        attendu.push_back(Motif(1, false));
        EXPECT_EQ(v, attendu) << k.classes;
    }
    // lateness: the number's title, the establishment's number as given
    const std::vector<VueLigne> r = Lire(LignesImpStatMotif(Source(true, 1, 1), {true, true, false}, 0, nullptr));
    EXPECT_EQ(r[2], (VueLigne{kTitreImpStatMotif, T("EcnImpStatRetardMotifNombreGlobal") + " :"}));
    EXPECT_EQ(r[4], (VueLigne{kRetraitImpStatMotif, "- " + T("EcnImpStatAbsenceMotifDeLEtablissement") + " : 0"}));
}

// The status block after the table: three lines, the classes' share and the establishment's.
TEST(ImpStatMotifAbsRet, BlocDesStatuts) {
    const std::vector<VueLigne> v = Lire(LignesImpStatMotif(Source(false, 1, 1), {true, true, false}, 0, nullptr));
    const std::string etab = T("EcnAffStatMotifAbsRetTauxEtablissement");
    std::vector<VueLigne> fin = Vides(2);
    fin.push_back({kTitreImpStatMotif, T("EcnImpStatAbsenceMotifTauxAbsClasseSatutCiDessus") + " :"});
    Ajouter(fin, Vides(1));
    const char* mots[] = {"EcnAffStatMotifAbsRetSante", "EcnAffStatMotifAbsRetNonRecevable", "EcnAffStatMotifAbsRetDansEtablissement"};
    for (int i = 0; i < 3; ++i) {
        const std::string c = std::to_string(10 * (i + 1)), e = std::to_string(10 * (i + 1) + 1);
        fin.push_back({kRetraitImpStatMotif, "- " + T("TvlMenusAbsences") + " " + T(mots[i]) + "|:  " + c + ",00%  (" + etab + " " + e + ",00%)"});
    }
    ASSERT_GE(v.size(), fin.size());
    EXPECT_EQ(std::vector<VueLigne>(v.end() - long(fin.size()), v.end()), fin);
}

// A reason row that would start a page comes after the table's header again, with the continuation
// word; in black and white every colour cell is white.
TEST(ImpStatMotifAbsRet, EnteteRepeteeEnHautDePageEtNoirEtBlanc) {
    const SourceImpStatMotif s = Source(false, 1, 12);
    for (const bool nb : {false, true}) {
        // without the options the table's header takes rows 8 to 10, its first reason row 11
        for (const uint32_t parPage : {10u, 7u, 4u}) {
            const std::vector<VueLigne> v = Lire(LignesImpStatMotif(s, {false, false, nb}, parPage, nullptr));
            int motifs = 0;
            size_t derniere = 0;
            for (size_t i = 0; i < v.size(); ++i) {
                if (v[i].Genre != kMotifImpStatMotif) continue;
                EXPECT_EQ(v[i], Motif(++motifs, nb)) << parPage << " " << nb;
                // no reason row opens a page
                EXPECT_NE(i % parPage, 0u) << i << " at " << parPage;
                derniere = i;
            }
            // each page the table runs onto opens with the header again, continued
            for (size_t j = parPage * (11 / parPage + 1); j < derniere; j += parPage) {
                EXPECT_EQ(v[j], Entete(false, false, true)[0]) << j << " at " << parPage;
                EXPECT_EQ(v[j + 2].Genre, kEnteteImpStatMotif) << j << " at " << parPage;
            }
            EXPECT_EQ(motifs, 12) << parPage;
        }
    }
}

// The names wrapped over several lines take as many rows, each its line, before the empty row.
TEST(ImpStatMotifAbsRet, NomsSurAutantDeRangeesQueDeLignes) {
    const SourceImpStatMotif s = Source(false, 40, 1);
    std::string recu;
    const auto couper = [&](const std::string& t) {
        recu = t;
        std::vector<std::string> l;
        for (size_t i = 0; i < t.size(); i += 60) l.push_back(t.substr(i, 60));
        return l;
    };
    const std::vector<VueLigne> v = Lire(LignesImpStatMotif(s, {false, false, false}, 0, couper));
    ASSERT_EQ(recu.substr(0, 12), "C1, C2, C3, ");
    std::string relu;
    size_t i = 4;
    for (; i < v.size() && v[i].Genre == kNomsClassesImpStatMotif; ++i) relu += v[i].Textes;
    EXPECT_EQ(relu, recu);
    EXPECT_EQ(i - 4, (recu.size() + 59) / 60);
    EXPECT_EQ(v[i].Genre, kVideImpStatMotif);
}

// A measured line longer than a row's names field (a wide page, a small font): the rest on the next
// rows, each cut after a blank, no name lost.
TEST(ImpStatMotifAbsRet, UneLigneTropLonguePourSaRangeeContinueDessous) {
    SourceImpStatMotif s = Source(false, 0, 1);
    for (int i = 1; i <= 40; ++i) s.Classes.push_back({"TERMINALE " + std::to_string(i), ""});
    std::string recu;
    const auto uneLigne = [&](const std::string& t) {
        recu = t;
        return std::vector<std::string>{t};
    };
    const std::vector<LigneImpStatMotif> v = LignesImpStatMotif(s, {false, false, false}, 0, uneLigne);
    ASSERT_GT(recu.size(), 2 * 255u);
    std::string relu;
    size_t rangees = 0;
    for (const LigneImpStatMotif& l : v) {
        if (l.Genre != kNomsClassesImpStatMotif) continue;
        const std::string t = l.Noms.Texte();
        EXPECT_LE(t.size(), 255u);
        if (relu.size() + t.size() < recu.size()) {
            EXPECT_EQ(t.back(), ' ') << t;
        }
        relu += t;
        ++rangees;
    }
    EXPECT_EQ(relu, recu);
    EXPECT_EQ(rangees, 3u);
}

using Q = essai::Quinzaine;

class ImpStatMotifAbsRetBase : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<std::string> tri_{ColonneTriStatMotif};
    uint32_t famille = 0, maladie = 0, voyage = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        AujourdhuiPeriodes = [] { return Q::Jour(30, 10); };
        famille = Motif_("FAMILLE");
        maladie = Motif_("MALADIE");
        voyage = Motif_("VOYAGE");
        ColonneTriStatMotif = NomsColonnesStatMotif[0];
        Absence_(e.alice, Q::Place(12, 0, 10), Q::Place(12, 3, 10), 0);
        Absence_(e.alice, Q::Place(13, 0, 10), Q::Place(13, 1, 10), maladie);
        Absence_(e.alice, Q::Place(15, 0, 10), Q::Place(15, 3, 10), famille);
        Absence_(e.bruno, Q::Place(12, 0, 10), Q::Place(12, 1, 10), maladie);
        Absence_(e.bruno, Q::Place(13, 0, 10), Q::Place(13, 3, 10), voyage);
    }
    void TearDown() override {
        LibererStatMotifAbsRet();
        EssaiEmploiDuTemps::TearDown();
    }
    static uint32_t Motif_(const char* libelle) {
        EXPECT_TRUE(MotifAbsenceCreer(libelle));
        return StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    }
    static void Absence_(uint32_t eleve, uint32_t debut, uint32_t fin, uint32_t motif) { ASSERT_TRUE(AbsenceCreer(eleve, motif, debut, fin, 0)); }
    static void Construire(const std::vector<uint32_t>& classes) {
        ActiverContexteStatMotifAbsRet(kVueTauxMotifAbs);
        DefinirFenetreStatMotif(Q::Jour(12, 10), Q::Jour(16, 10));
        StatMotifAbsRet.Comptabilisation = kComptageDJBrutes;
        for (uint32_t c : classes) LongSetAjouter(c, StatMotifAbsRet.Classes);
        ConstruireStatMotifAbsRet();
    }
    // The view's rows as its getters give them.
    static std::vector<std::string> Rangees() {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= CompterLignesStatMotif(); ++p) {
            const LigneStatMotif& l = *LigneStatMotifALaPosition(p);
            v.push_back(LireLibelleMotifStatMotif(l) + "|" + StatMotifTexteColStatClasseTauxClasse(l) + "|" + StatMotifTexteColStatClasseTauxEtab(l));
        }
        return v;
    }
    static std::vector<std::string> Rangees(const SourceImpStatMotif& s) {
        std::vector<std::string> v;
        for (const MotifImpStatMotif& m : s.Motifs) v.push_back(m.Libelle + "|" + m.TauxClasse + "|" + m.TauxEtab);
        return v;
    }
};

// Another class set than the view's: the reasons are those of the classes named, and the view's
// statistics are its own again afterwards; the view's set reads its figures as they stand.
TEST_F(ImpStatMotifAbsRetBase, LesClassesNommeesSontCellesComptees) {
    struct Cas {
        std::vector<uint32_t> ecran, imprimees;
    } cas[] = {
        {{e.sixieme}, {e.sixieme, e.cinquieme}},
        {{e.sixieme}, {e.cinquieme}},
        {{e.sixieme, e.cinquieme}, {e.sixieme}},
        {{e.cinquieme}, {e.cinquieme}},
    };
    for (const Cas& k : cas) {
        Construire(k.imprimees);
        const std::vector<std::string> attendues = Rangees();
        const std::string sante = StatMotifTexteTauxSanteClasses();
        Construire(k.ecran);
        const std::vector<std::string> avant = Rangees();
        const SourceImpStatMotif s = SourceEcranStatMotif(k.imprimees);
        EXPECT_EQ(Rangees(s), attendues) << k.ecran.size() << " " << k.imprimees.size();
        EXPECT_EQ(s.Statuts[0][0], sante);
        ASSERT_EQ(s.Classes.size(), k.imprimees.size());
        EXPECT_EQ(Rangees(), avant) << "the view's rows are back";
        std::vector<uint32_t> ecran = k.ecran;
        std::sort(ecran.begin(), ecran.end());
        EXPECT_EQ(ClassesEcranStatMotif(), ecran);
    }
}

// Each class named with the figure the classes list reads for it, in record-number order.
TEST_F(ImpStatMotifAbsRetBase, ChiffresDesClasses) {
    Construire({e.sixieme, e.cinquieme});
    const SourceImpStatMotif s = SourceEcranStatMotif({e.cinquieme, e.sixieme});
    std::vector<uint32_t> ordre = {e.sixieme, e.cinquieme};
    std::sort(ordre.begin(), ordre.end());
    ASSERT_EQ(s.Classes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        std::string nom;
        LireNomClasse(ordre[i], nom);
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), ordre[i]));
        const uint32_t t = TauxMoyenClasseStatMotif();
        EXPECT_EQ(s.Classes[i].Nom, nom);
        EXPECT_EQ(s.Classes[i].Chiffre, t == 0 ? std::string() : ":  " + TexteTauxStatMotif(t)) << nom;
    }
    EXPECT_EQ(s.ChiffreEtab, TexteTauxStatMotif(TauxMoyenEtablissementStatMotif()));
}

// Forty classes with the names a lycée gives them, the statistics of the view built for them and
// printed with the names' list: every name in record-number order between the list's title and the
// table's, nothing else among them, over more lines than the empty rows below the list, the table's
// title on its own line after them.
TEST_F(ImpStatMotifAbsRetBase, QuaranteNomsSurLeursRangees) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    std::vector<std::string> messages;
    ProcAfficherMessage = [&messages](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        return int(vcl::mrOk);
    };
    test::ImprimantesEssai imprimantes;
    VyxPrinter().SetPrinterIndex(0);
    if (TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impStatAbsenceMotif")) o->Vider();
    const char* const niveaux[] = {"SECONDE GT", "PREMIERE GENERALE", "TERMINALE GENERALE", "PREMIERE STMG", "TERMINALE STI2D"};
    std::vector<uint32_t> classes = {e.sixieme, e.cinquieme};
    for (int i = 0; classes.size() < 40; ++i) {
        ASSERT_TRUE(CreerClasse(std::string(niveaux[i % 5]) + " " + std::to_string(i / 5 + 1)));
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
    }
    std::sort(classes.begin(), classes.end());
    Construire(classes);
    ASSERT_GT(CompterLignesStatMotif(), 0u);
    std::vector<std::string> noms;
    for (uint32_t c : classes) {
        std::string nom;
        LireNomClasse(c, nom);
        noms.push_back(win::ToQString(nom).toStdString());
    }
    DemandeImpStatMotif d;
    d.Classes = ClassesEcranStatMotif();
    ASSERT_EQ(d.Classes, classes);
    d.NombreMotifs = CompterLignesStatMotif();
    d.Source = SourceEcranStatMotif;
    bool imprime = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpStatMotifAbsRet*>(w); f && f->isVisible()) {
                TQRVCLImprimante* p = f->QRVCLImprimante1;
                p->Onglets->setCurrentWidget(p->OngletMiseEnPage);
                QApplication::processEvents();
                if (f->CheckBoxAvecTauxGlobal->isChecked())
                    QTest::mouseClick(f->CheckBoxAvecTauxGlobal, Qt::LeftButton, {}, QPoint(6, f->CheckBoxAvecTauxGlobal->height() / 2));
                QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                imprime = f->DernierPassage.Imprime;
                if (f->isVisible()) QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
                return;
            }
    });
    EXPECT_TRUE(OuvrirFicheImpression<TFicheImpStatMotifAbsRet>(std::move(d)));
    ASSERT_TRUE(imprime) << (messages.empty() ? "" : messages.front());
    const std::string t = test::ToutLePdf();
    const std::string titre = win::ToQString(T("EcnImpStatAbsenceMotifClassesConcernees")).toStdString();
    const std::string tableau = win::ToQString(T("EcnImpStatAbsenceMotifTauxAbsClassesCiDessus")).toStdString();
    const size_t debut = t.find(titre), fin = t.find(tableau);
    ASSERT_NE(debut, std::string::npos) << t;
    ASSERT_NE(fin, std::string::npos) << t;
    ASSERT_LT(debut, fin) << t;
    // between the two titles nothing but the names, over more lines than the empty row under the
    // list and the two above the table
    const size_t lignes = test::LignesDesNoms(t.substr(debut + titre.size(), fin - debut - titre.size()), noms);
    EXPECT_GT(lignes, 3u) << t;
    const std::string ligneTableau = test::LigneDe(t, tableau);
    EXPECT_EQ(ligneTableau.find_first_not_of(' '), ligneTableau.find(tableau)) << "the table's title alone on its line: " << ligneTableau;
}

} // namespace
