// The discipline recap printout: how a pupil's punishments and sanctions become printed rows, as a
// table of page layouts (a block cut by a page end with the headings again, an item on a page's last
// row, a block longer than a page, each kind alone, none at all, a page filled exactly); the row
// texts; the kinds a user's rights leave; and, on the timetable fixture's pupils with the supervisor
// logged in, the pupil's items as the recap gathers them and the batch's form printing pupil by pupil
// to the office printer, read back from its PDF: one source for the pupils and their number, the
// saved options in the silent batch, the no-room message outside it only.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "ImpressionLotEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/ImpRecapPunitionSanction.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

std::string TRPS(const char* cle) { return TraduireCle(cle); }

// One word a row, " |" between pages: E pupil, _ blank, S section, T column titles, A none, D item
// row (with its frame's height when it has one), N count.
std::string FormeRPS(const std::vector<LigneImpRecapPunitionSanction>& lignes, uint32_t parPage) {
    std::string s;
    for (size_t i = 0; i < lignes.size(); ++i) {
        static const char* const mots[] = {"_", "E", "S", "T", "A", "D", "N"};
        if (i && parPage && i % parPage == 0) s += " |";
        const LigneImpRecapPunitionSanction& l = lignes[i];
        std::string mot = l.TypeLigne <= 6 ? mots[l.TypeLigne] : "?";
        if (l.HauteurCadre) mot += std::to_string(l.HauteurCadre);
        s += (s.empty() ? "" : " ") + mot;
    }
    return s;
}

// An item whose work to do (a punishment) or comment (a sanction) has that many lines.
ElementImpRecapPunitionSanction ElementRPS(int lignes) {
    ElementImpRecapPunitionSanction e;
    e.Textes = {"05/10/2026", "RETENUE", "BAVARDAGE", "NOEL Marc (CPE)", "1h", "", ""};
    std::string texte;
    for (int i = 0; i < lignes; ++i) texte += (i ? "|" : "") + std::string(1, char('a' + i));
    e.Textes[6] = texte;
    return e;
}

// Lines cut at each '|'.
std::vector<std::string> DecoupeRPS(int, int, const std::string& texte) {
    std::vector<std::string> v;
    size_t debut = 0;
    for (size_t p; (p = texte.find('|', debut)) != std::string::npos; debut = p + 1) v.push_back(texte.substr(debut, p - debut));
    v.push_back(texte.substr(debut));
    return v;
}

std::vector<LigneImpRecapPunitionSanction> LignesRPS(const EleveImpRecapPunitionSanction& eleve, uint32_t parPage, uint8_t genre) {
    ReglesImpRecapPunitionSanction r;
    r.LignesParPage = parPage;
    r.Genre = genre;
    r.Periode = "du 05/10/2026 au 11/10/2026";
    r.Decouper = DecoupeRPS;
    std::vector<LigneImpRecapPunitionSanction> v;
    AjouterEleveImpRecapPunitionSanction(v, eleve, r);
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].Numero, i + 1);
    return v;
}

TEST(ImpRecapPunitionSanctionPages, LesBlocsSeCoupentEtSeCadrentParPage) {
    struct Cas {
        const char* nom;
        uint32_t parPage;
        uint8_t genre;
        std::vector<int> punitions, sanctions; // the lines of each item
        const char* forme;
    };
    const Cas cas[] = {
        // five lines from the third row from the foot: three framed, the headings again, two framed
        {"five lines at the third row from the foot", 7, kRecapPunitionsEtSanctions, {5}, {},
         "E _ S T D3 D D | E _ S T D2 D N | _ _ S A _ _ _"},
        // an item on the last row: a frame of one row; its second line after the headings again
        {"an item on the last row", 6, kRecapPunitionsEtSanctions, {1, 2}, {},
         "E _ S T D1 D1 | E _ S T D1 N | _ _ S A _ _"},
        // an item's first row never opens a page without its headings
        {"an item opening a page", 5, kRecapPunitionsEtSanctions, {1, 1}, {}, "E _ S T D1 | E _ S T D1 | N _ _ S A"},
        // longer than a page: each page's frame ends with the page
        {"a block longer than a page", 6, kRecapPunitionsEtSanctions, {5}, {},
         "E _ S T D2 D | E _ S T D2 D | E _ S T D1 N | _ _ S A _ _"},
        {"neither kind, the page filled exactly", 8, kRecapPunitionsEtSanctions, {}, {}, "E _ S A _ _ S A"},
        {"neither kind, padded", 10, kRecapPunitionsEtSanctions, {}, {}, "E _ S A _ _ S A _ _"},
        {"both kinds", 16, kRecapPunitionsEtSanctions, {2}, {1, 3}, "E _ S T D2 D N _ _ S T D1 D3 D D N"},
        {"punishments only", 10, kRecapPunitionsSeules, {1}, {1}, "E _ S T D1 N _ _ _ _"},
        {"sanctions only", 10, kRecapSanctionsSeules, {1}, {2}, "E _ S T D2 D N _ _ _"},
        {"no page size: nothing padded", 0, kRecapPunitionsEtSanctions, {3}, {}, "E _ S T D3 D D N _ _ S A"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EleveImpRecapPunitionSanction e;
        e.Entete = "ALICE Anne - Classe : 6A";
        for (int n : c.punitions) e.Punitions.push_back(ElementRPS(n));
        for (int n : c.sanctions) e.Sanctions.push_back(ElementRPS(n));
        EXPECT_EQ(FormeRPS(LignesRPS(e, c.parPage, c.genre), c.parPage), c.forme);
    }
}

TEST(ImpRecapPunitionSanctionPages, TextesDesLignes) {
    EleveImpRecapPunitionSanction e;
    e.Entete = "ALICE Anne - Classe : 6A";
    e.Punitions = {ElementRPS(5)};
    ElementImpRecapPunitionSanction s;
    s.Textes = {"06/10/2026", "EXCLUSION", "BAGARRE", "NOEL Marc (CPE)", "du 07/10 au 09/10", "3 jours", "Grave|Parents vus"};
    e.Sanctions = {s};
    const std::vector<LigneImpRecapPunitionSanction> l = LignesRPS(e, 7, kRecapPunitionsEtSanctions);
    ASSERT_EQ(FormeRPS(l, 7), "E _ S T D3 D D | E _ S T D2 D N | _ _ S T D2 D N");
    const auto texte = [&](size_t ligne, size_t colonne) { return l[ligne - 1].Textes[colonne].Texte(); };
    const std::string suite = " (" + TRPS("TvlConstSuite") + ")";
    EXPECT_EQ(texte(1, 0), e.Entete);
    EXPECT_EQ(texte(3, 0), TRPS("EcnAffRecapPunitionSanctionPunitions") + " du 05/10/2026 au 11/10/2026");
    EXPECT_EQ(texte(8, 0), e.Entete + suite);
    EXPECT_EQ(texte(10, 0), TRPS("EcnAffRecapPunitionSanctionPunitions") + " du 05/10/2026 au 11/10/2026" + suite);
    EXPECT_EQ(texte(14, 0), TRPS("EcnImpRecapPunitionSanctionNombrePunitions") + " : 1");
    EXPECT_EQ(texte(21, 0), TRPS("EcnImpRecapPunitionSanctionNombreSanctions") + " : 1");
    // the punishments' column titles, the work to do in the last column, the fifth left empty
    for (size_t page : {4u, 11u}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(texte(page, 0), TRPS("TvlConstDate"));
        EXPECT_EQ(texte(page, 1), TRPS("EcnAffRecapPunitionSanctionPunition"));
        EXPECT_EQ(texte(page, 4), TRPS("EcnAffRecapPunitionSanctionDureeHeure"));
        EXPECT_EQ(texte(page, 5), "");
        EXPECT_EQ(texte(page, 6), TRPS("EcnAffRecapPunitionSanctionTravailAFaire"));
    }
    EXPECT_EQ(texte(18, 3), TRPS("EcnAffRecapPunitionSanctionDecideur"));
    EXPECT_EQ(texte(18, 5), TRPS("TvlConstDuree"));
    // the item's first row carries every column, the next rows their own lines only
    const std::vector<std::pair<size_t, std::vector<std::string>>> rangees = {
        {5, {"05/10/2026", "RETENUE", "BAVARDAGE", "NOEL Marc (CPE)", "1h", "", "a"}},
        {6, {"", "", "", "", "", "", "b"}},
        {7, {"", "", "", "", "", "", "c"}},
        {12, {"", "", "", "", "", "", "d"}},
        {13, {"", "", "", "", "", "", "e"}},
        {19, {"06/10/2026", "EXCLUSION", "BAGARRE", "NOEL Marc (CPE)", "du 07/10 au 09/10", "3 jours", "Grave"}},
        {20, {"", "", "", "", "", "", "Parents vus"}},
    };
    for (const auto& [ligne, attendus] : rangees)
        for (size_t k = 0; k < attendus.size(); ++k) EXPECT_EQ(texte(ligne, k), attendus[k]) << "row " << ligne << " column " << k;
    EXPECT_EQ(l[18].Section, kSectionRPSSanctions);
    EXPECT_EQ(l[4].Section, kSectionRPSPunitions);

    // a heading over 255 characters is cut there
    e.Entete = std::string(300, 'x');
    EXPECT_EQ(LignesRPS(e, 7, kRecapPunitionsEtSanctions)[0].Textes[0].Texte(), std::string(255, 'x'));
}

TEST(ImpRecapPunitionSanctionPages, LesDroitsBornentLesGenres) {
    struct Cas {
        uint8_t genre;
        bool punitions, sanctions;
        uint8_t attendu;
    };
    const Cas cas[] = {
        {kRecapPunitionsEtSanctions, true, true, kRecapPunitionsEtSanctions},
        {kRecapSanctionsSeules, true, true, kRecapSanctionsSeules},
        {kRecapPunitionsEtSanctions, true, false, kRecapPunitionsSeules},
        {kRecapSanctionsSeules, true, false, kRecapPunitionsSeules},
        {kRecapPunitionsEtSanctions, false, true, kRecapSanctionsSeules},
        {kRecapPunitionsSeules, false, true, kRecapSanctionsSeules},
        {7, true, true, kRecapPunitionsEtSanctions},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(GenreImpRecapPunitionSanction(c.genre, c.punitions, c.sanctions), c.attendu)
            << int(c.genre) << " " << c.punitions << " " << c.sanctions;
}

// ---- On the timetable fixture's pupils ----------------------------------------------------------

using Q = essai::Quinzaine;

class ImpRecapPunitionSanctionEssai : public essai::ImpressionLotEssai {
protected:
    ImpRecapPunitionSanctionEssai() : ImpressionLotEssai("impRecapPunitionSanction") {}
    essai::GardeCrochet<uint8_t> genre_{GenreRecapitulatifSanctions};
    CriteresPunition& criteres = CriteresPunitions[0];
    double demandeDe = 0, demandeA = 0, sanctionDe = 0, sanctionA = 0;

    void SetUp() override {
        ImpressionLotEssai::SetUp();
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        NaturesSanctionCreerParDefaut();
        demandeDe = criteres.DemandeDe;
        demandeA = criteres.DemandeA;
        sanctionDe = CriteresSanctions.De;
        sanctionA = CriteresSanctions.A;
        LongSetInitialiser(naturesPunition_);
        LongSetCopier(criteres.Natures, naturesPunition_);
        LongSetInitialiser(naturesSanction_);
        LongSetCopier(CriteresSanctions.Natures, naturesSanction_);
        LongSetVider(criteres.Natures);
        for (uint8_t g = 0; g <= kGenrePunitionAutre; ++g)
            if (const uint32_t n = NaturePunitionDeGenre(g)) LongSetAjouter(n, criteres.Natures);
        LongSetVider(CriteresSanctions.Natures);
        LongSetAjouter(0, CriteresSanctions.Natures);
        for (uint32_t n : NaturesSanctionNumeros()) LongSetAjouter(n, CriteresSanctions.Natures);
        // the week of Monday 5 October
        criteres.DemandeDe = Q::Jour(5, 10);
        criteres.DemandeA = Q::Jour(11, 10);
        GenreRecapitulatifSanctions = kRecapPunitionsEtSanctions;
    }
    void TearDown() override {
        RecapitulatifSanctionsLibererTable();
        criteres.DemandeDe = demandeDe;
        criteres.DemandeA = demandeA;
        CriteresSanctions.De = sanctionDe;
        CriteresSanctions.A = sanctionA;
        LongSetCopier(naturesPunition_, criteres.Natures);
        LongSetCopier(naturesSanction_, CriteresSanctions.Natures);
        LongSetLiberer(naturesPunition_);
        LongSetLiberer(naturesSanction_);
        ImpressionLotEssai::TearDown();
    }
    // The print command's request: those pupils chosen, those listed.
    static DemandeImpRecapPunitionSanction Demande(std::vector<uint32_t> selection, std::vector<uint32_t> extraction) {
        DemandeImpRecapPunitionSanction d;
        d.Selection = std::move(selection);
        d.Extraction = std::move(extraction);
        return d;
    }
    static uint32_t Punition_(uint32_t eleve, double date, uint8_t genre, const std::string& travail = {}) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = date;
        r.Duree = 60;
        r.CommentaireDemande.Affecter(travail);
        EXPECT_TRUE(PunitionCreer(r, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
    static uint32_t Sanction_(uint32_t eleve, double date) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        for (uint32_t n : NaturesSanctionNumeros())
            if (NatureSanctionDonnerGenre(n) == kSanctionAvertissement) s.Nature = n;
        s.Date = date;
        EXPECT_TRUE(SanctionCreer(s));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }
    static double MargesPour(TQRVCLReport& r, uint32_t n) { return test::MargesPourLignes(r, n); }

private:
    LongSet naturesPunition_{}, naturesSanction_{};
};

// The pupil's items as the recap gathers them over its period, in the order each kind is sorted on,
// with the recap's own cell texts; a pupil gone gives nothing.
TEST_F(ImpRecapPunitionSanctionEssai, LesElementsDeLElevePassentParLeRecapitulatif) {
    const uint32_t mercredi = Punition_(e.alice, Q::Jour(7, 10), kGenrePunitionTIG, "Nettoyer la cour");
    const uint32_t lundi = Punition_(e.alice, Q::Jour(5, 10), kGenrePunitionRetenue);
    Punition_(e.alice, Q::Jour(12, 10), kGenrePunitionRetenue);  // the week after
    Punition_(e.bruno, Q::Jour(6, 10), kGenrePunitionRetenue);
    const uint32_t avertissement = Sanction_(e.alice, Q::Jour(6, 10));
    DemandeImpRecapPunitionSanction d = DemandeImpRecapPunitionSanctionSansEcran({{e.alice}, {e.alice, e.bruno}});
    EXPECT_EQ(d.Genre, kRecapPunitionsEtSanctions);

    struct Cas {
        const char* nom;
        int tri;
        std::vector<uint32_t> ordre;
    };
    // created Wednesday first: the date puts Monday first; no sort column leaves the walk's order
    const Cas cas[] = {{"by date", 1, {lundi, mercredi}}, {"no sort column", 0, {}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        d.TriPunitions = c.tri;
        EleveImpRecapPunitionSanction x;
        ASSERT_TRUE(LireEleveImpRecapPunitionSanction(e.alice, d, x));
        std::string nom, classe;
        LireNomPrenomEleve(e.alice, nom);
        LireNomClasse(e.sixieme, classe);
        EXPECT_EQ(x.Entete, nom + " - " + TRPS("TvlConstClasse") + " : " + classe);
        ASSERT_EQ(x.Punitions.size(), 2u);
        ASSERT_EQ(x.Sanctions.size(), 1u);
        for (size_t i = 0; i < c.ordre.size(); ++i) {
            LigneRecapitulatifSanctions l{};
            l.EstPunition = 1;
            l.NumeroRecord = int32_t(c.ordre[i]);
            const std::array<std::string, kColonnesRPS> attendu = {RecapPunitionDate(l), RecapPunitionNature(l), RecapPunitionMotif(l),
                                                                   RecapPunitionDemandeur(l), RecapPunitionDuree(l), "", RecapPunitionTravailAFaire(l)};
            EXPECT_EQ(x.Punitions[i].Textes, attendu) << i;
        }
        if (!c.ordre.empty()) {
            EXPECT_EQ(x.Punitions[1].Textes[6], "Nettoyer la cour");
        }
        LigneRecapitulatifSanctions s{};
        s.NumeroRecord = int32_t(avertissement);
        EXPECT_EQ(x.Sanctions[0].Textes[0], RecapSanctionDate(s));
        EXPECT_EQ(x.Sanctions[0].Textes[1], RecapSanctionNature(s));
        EXPECT_EQ(TableRecapitulatifSanctions(), nullptr) << "the shared rows freed";
    }
    // the kinds of the request only
    d.Genre = kRecapSanctionsSeules;
    EleveImpRecapPunitionSanction x;
    ASSERT_TRUE(LireEleveImpRecapPunitionSanction(e.alice, d, x));
    EXPECT_TRUE(x.Punitions.empty());
    EXPECT_EQ(x.Sanctions.size(), 1u);
    EXPECT_FALSE(LireEleveImpRecapPunitionSanction(0, d, x));
    EXPECT_FALSE(LireEleveImpRecapPunitionSanction(987654, d, x));
}

// The batch's form, silent: one pupil a run, each on his page, his name in the document's title, no
// wait window and no message; the selection or the extraction as the batch says, each counted on
// the list it prints.
TEST_F(ImpRecapPunitionSanctionEssai, LeLotImprimeEleveParEleve) {
    Punition_(e.alice, Q::Jour(5, 10), kGenrePunitionRetenue);
    Punition_(e.alice, Q::Jour(7, 10), kGenrePunitionTIG);
    Sanction_(e.clara, Q::Jour(6, 10));
    ElevesLotImpression lot{{e.clara}, {e.alice, e.bruno, e.clara}};
    TFicheImpRecapPunitionSanction f(nullptr, 2, [&lot] { return lot; });
    EXPECT_TRUE(f.ImprimerSelection);
    EXPECT_EQ(f.Mode(), 2);
    EXPECT_EQ(f.ElevesAImprimer(), lot.Selection);
    struct Cas {
        uint32_t eleve;
        const char* nom;
        std::vector<std::string> dedans, dehors;
    };
    const Cas cas[] = {
        {e.alice, "ALICE", {TRPS("EcnImpRecapPunitionSanctionNombrePunitions") + " : 2", TRPS("EcnImpRecapPunitionSanctionAucuneSanction")},
         {TRPS("EcnImpRecapPunitionSanctionAucunePunition")}},
        {e.bruno, "BRUNO", {TRPS("EcnImpRecapPunitionSanctionAucunePunition"), TRPS("EcnImpRecapPunitionSanctionAucuneSanction")},
         {TRPS("EcnImpRecapPunitionSanctionNombrePunitions")}},
        {e.clara, "CLARA", {TRPS("EcnImpRecapPunitionSanctionAucunePunition"), TRPS("EcnImpRecapPunitionSanctionNombreSanctions") + " : 1"}, {}},
    };
    int vrais = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::remove(Pdf().c_str());
        if (f.Imprimer(2, c.eleve)) ++vrais;
        std::string nom;
        LireNomPrenomEleve(c.eleve, nom);
        EXPECT_EQ(f.QRVCLReport1.TitreDocument, "Tavelin - " + TRPS("EcnAffRecapitulatifPunitionSanctionRecapDesSanctions") + " - " + nom);
        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string page = test::PageImprimee(1);
        EXPECT_NE(page.find(U(nom + " - " + TRPS("TvlConstClasse"))), std::string::npos) << page;
        EXPECT_NE(page.find(U(TRPS("EcnImpRessourceProfesseurIdentANNEESCOLAIRE") + " : 2026/2027")), std::string::npos) << page;
        for (const std::string& t : c.dedans) EXPECT_NE(page.find(U(t)), std::string::npos) << t << "\n" << page;
        for (const std::string& t : c.dehors) EXPECT_EQ(page.find(U(t)), std::string::npos) << t;
    }
    EXPECT_EQ(vrais, 3);
    EXPECT_EQ(attentes, 0);
    EXPECT_TRUE(messages.empty()) << messages.front();

    // the whole lists, the pupils as the batch gives them at this run: each on a page of his own
    for (const bool selection : {true, false}) {
        SCOPED_TRACE(selection);
        f.ImprimerSelection = selection;
        lot.Extraction = {e.alice, e.clara};
        std::remove(Pdf().c_str());
        ASSERT_TRUE(f.Imprimer(2, 0));
        EXPECT_EQ(f.ElevesAImprimer(), selection ? lot.Selection : lot.Extraction);
        EXPECT_EQ(test::PagesImprimees(), int(f.ElevesAImprimer().size()));
        EXPECT_EQ(Tout().find("BRUNO"), std::string::npos);
    }
}

// The rows a screen shows are the printout's too: after a run they are those of before, whoever
// asked for it; none before, none after.
TEST_F(ImpRecapPunitionSanctionEssai, LesLignesDeLEcranRestentApresLImpression) {
    Punition_(e.alice, Q::Jour(5, 10), kGenrePunitionRetenue);
    const uint32_t b = Punition_(e.bruno, Q::Jour(6, 10), kGenrePunitionRetenue);
    const auto numeros = [] {
        std::vector<int32_t> v;
        if (const auto* t = TableRecapitulatifSanctions())
            for (const LigneRecapitulatifSanctions& l : *t) v.push_back(l.NumeroRecord);
        return v;
    };
    for (const bool ecran : {true, false}) {
        SCOPED_TRACE(ecran);
        RecapitulatifSanctionsLibererTable();
        if (ecran) RecapitulatifSanctionsRemplirEleves({e.bruno}, true, true);
        TFicheImpRecapPunitionSanction f(nullptr, 2, [this] { return ElevesLotImpression{{e.alice, e.bruno}, {}}; });
        ASSERT_TRUE(f.Imprimer(2, 0));
        EXPECT_EQ(test::PagesImprimees(), 2);
        EXPECT_EQ(TableRecapitulatifSanctions() != nullptr, ecran);
        EXPECT_EQ(numeros(), ecran ? std::vector<int32_t>{int32_t(b)} : std::vector<int32_t>{});
    }
}

// A work to do of many lines, cut by the real page band's widths, on pages of seven rows: every word
// is printed once, in order, across the page end; the next page opens with the headings marked
// "(suite)"; each page's part of the block is framed to its own last row.
TEST_F(ImpRecapPunitionSanctionEssai, UnTravailLongPasseALaPageSuivante) {
    std::string travail;
    // under the 255 characters a punishment keeps
    for (int i = 1; i <= 20; ++i) travail += (i > 1 ? " " : "") + std::string("exercice") + std::to_string(i);
    Punition_(e.alice, Q::Jour(5, 10), kGenrePunitionRetenue, travail);
    TFicheImpRecapPunitionSanction f(nullptr, 1, [this] { return ElevesLotImpression{{e.alice}, {}}; });
    ASSERT_GT(MargesPour(f.QRVCLReport1, 7), 0);
    ASSERT_TRUE(f.Imprimer(2, e.alice));
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::vector<LigneImpRecapPunitionSanction>& l = f.Lignes();
    std::string imprime;
    int cadres = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i].TypeLigne != kLigneRPSElement) continue;
        const std::string t = l[i].Textes[6].Texte();
        imprime += (imprime.empty() || t.empty() ? "" : " ") + t;
        if (l[i].HauteurCadre) {
            ++cadres;
            // the frame ends on its page
            EXPECT_LE(i % 7 + size_t(l[i].HauteurCadre), 7u) << i;
        }
    }
    EXPECT_EQ(imprime, travail);
    EXPECT_GE(cadres, 2) << "the block goes on to another page";
    ASSERT_GE(l.size(), 8u);
    std::string nom;
    LireNomPrenomEleve(e.alice, nom);
    const std::string suite = " (" + TRPS("TvlConstSuite") + ")";
    EXPECT_EQ(l[7].Textes[0].Texte(), nom + " - " + TRPS("TvlConstClasse") + " : 6A" + suite);
    ASSERT_GE(test::PagesImprimees(), 2);
    EXPECT_NE(test::PageImprimee(2).find(U(nom + " - " + TRPS("TvlConstClasse") + " : 6A" + suite)), std::string::npos) << test::PageImprimee(2);
    EXPECT_EQ(test::PagesImprimees(), int((l.size() + 6) / 7));
}

// The silent batch prints with the options saved, not with the panel's last settings; the batch's
// own black and white stays.
TEST_F(ImpRecapPunitionSanctionEssai, LeLotSilencieuxChargeLesOptionsEnregistrees) {
    Punition_(e.alice, Q::Jour(5, 10), kGenrePunitionRetenue);
    {
        // the options as a user leaves them, the form shown once
        TFicheImpRecapPunitionSanction f(Demande({e.alice}, {e.alice}));
        f.FormShow();
        EXPECT_EQ(f.QRVCLImprimante1->A_TitrePage(), TRPS("EcnImpRecapPunitionSanctionTitrePage")) << "first use: the page title";
        f.QRVCLImprimante1->SetA_TitrePage("TITRE ENREGISTRE");
        f.FormClose();
    }
    TFicheImpRecapPunitionSanction f(nullptr, 2, [this] { return ElevesLotImpression{{e.alice}, {}}; });
    f.QRVCLImprimante1->SetA_TitrePage("AUTRE TITRE");
    f.QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
    ASSERT_TRUE(f.Imprimer(2, e.alice));
    EXPECT_EQ(f.QRVCLImprimante1->A_TitrePage(), "TITRE ENREGISTRE");
    EXPECT_TRUE(f.QRVCLImprimante1->ImprimerNoirEtBlanc()) << "the batch's own choice";
    ASSERT_EQ(test::PagesImprimees(), 1);
    EXPECT_NE(test::PageImprimee(1).find("TITRE ENREGISTRE"), std::string::npos) << test::PageImprimee(1);
}

// The no-room message of a batch printout: the embedded mode says it, the normal mode has said it
// already, the silent batch never does.
TEST_F(ImpRecapPunitionSanctionEssai, LeMessagePasDePlaceSelonLeMode) {
    struct Cas {
        uint8_t mode;
        uint32_t parPage;
        bool message;
    };
    const Cas cas[] = {{0, 0, false}, {1, 0, true}, {2, 0, false}, {1, 5, false}, {2, 5, false}};
    for (const Cas& c : cas) {
        messages.clear();
        ResultatPassage r;
        r.LignesParPage = c.parPage;
        SignalerEspaceInsuffisantLot(c.mode, r, "EcnImpCourriersEnvoyesEspaceImpressionInsuffisant");
        EXPECT_EQ(messages.size(), c.message ? 1u : 0u) << int(c.mode) << " " << c.parPage;
    }
}

// No room for a row: said in the normal and the embedded modes, never in the silent batch; nothing
// printed, false returned. The command's form refuses a request without pupils.
TEST_F(ImpRecapPunitionSanctionEssai, PasDePlacePasDeDonnees) {
    Punition_(e.alice, Q::Jour(5, 10), kGenrePunitionRetenue);
    EXPECT_EQ(TFicheImpRecapPunitionSanction(DemandeImpRecapPunitionSanction{}).Erreur, TRPS("TvlRepImpressionAucuneDonneeNaEteSaisie"));
    EXPECT_FALSE(LancerImpressionRecapPunitionSanction(true)) << "no recap screen shown: the command is not this printout's";
    EXPECT_TRUE(TFicheImpRecapPunitionSanction(Demande({}, {e.alice})).Erreur.empty());
    struct Cas {
        uint8_t mode;
        bool message;
    };
    for (const Cas c : {Cas{0, true}, Cas{1, true}}) {
        SCOPED_TRACE(int(c.mode));
        messages.clear();
        std::unique_ptr<TFicheImpRecapPunitionSanction> f =
            c.mode == 0 ? std::make_unique<TFicheImpRecapPunitionSanction>(Demande({e.alice}, {e.alice}))
                        : std::make_unique<TFicheImpRecapPunitionSanction>(nullptr, c.mode, [this] { return ElevesLotImpression{{e.alice}, {}}; });
        f->QRVCLImprimante1->SetRessourceSelection(true);
        ASSERT_GT(MargesPour(f->QRVCLReport1, 0), 0);
        std::remove(Pdf().c_str());
        EXPECT_FALSE(f->Imprimer(2, 0));
        EXPECT_EQ(messages, std::vector<std::string>{TRPS("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
        EXPECT_EQ(test::PagesImprimees(), 0);
        ASSERT_GT(MargesPour(f->QRVCLReport1, 6), 0);
        messages.clear();
        EXPECT_TRUE(f->Imprimer(2, 0));
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
}

} // namespace
