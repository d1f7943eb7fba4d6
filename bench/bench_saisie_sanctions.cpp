// One field written to 200 selected sanctions: a copy of the demonstration base given 200 one-day
// temporary exclusions spread over the pupils of its classes and the open days of the year's weeks
// (four in five with a reason, one in two with a decider), listed as the sanction list lists them (every class,
// the year), all 200 selected in the sanction entry window docked in a shown host. A new comment
// put in the comment box, then the box left: the window's own handler writes it to every sanction and asks
// its caller to refresh their rows, which the caller does as a list does (each row filled again,
// the sort keys computed again, the shared fields read again and the window loaded with them).
// Measured once (five edits, the median), beside an SQLite transaction writing the same comment to
// the same 200 rows of a file-backed table. Target: 300 ms.
// Counters: sanctions, rows, milliseconds of the edit (median, slowest; the rows' and the window's
// share) and of SQLite (median), their ratio.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/TexteRicheCorrige.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

// `total` one-day temporary exclusions over the pupils of the base's classes; their record numbers.
std::vector<uint32_t> PreparerSanctionsSS(uint32_t total) {
    if (NaturesSanctionNumeros().empty())
        NaturesSanctionCreerParDefaut();
    if (ObjetsDossierNombre() == 0)
        ObjetsDossierCreerParDefaut();
    uint32_t nature = 0;
    for (uint32_t n : NaturesSanctionNumeros())
        if (nature == 0 && NatureSanctionDonnerGenre(n) == kSanctionExclusionTemporaire)
            nature = n;
    const CalendrierBase cal = LireCalendrier();
    std::vector<uint32_t> eleves;
    for (uint32_t classe : bench::NumerosBanc(UniteClasses()))
        for (uint32_t e : ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour))
            eleves.push_back(e);
    std::vector<uint32_t> objets;
    for (uint32_t o : bench::NumerosBanc(UniteObjetsDossier()))
        if (const auto r = LireEnregistrement<ObjetDossier>(o); r && r->Categorie == 0)
            objets.push_back(o);
    // the deciders among the staff allowed to give sanctions, the list's filter: three made so if none is
    std::vector<uint32_t> agents;
    const auto autorises = [&] {
        agents.clear();
        AgentsParcourirAutorisesSanction(
            [&](void*) {
                agents.push_back(StockageNumeroRecordCourant(UniteAgents().Table()));
                return false;
            },
            nullptr);
    };
    autorises();
    if (agents.empty() && UniteAgents().Table()) {
        for (uint32_t a : bench::NumerosBanc(UniteAgents()))
            if (agents.size() < 3 && StockageAllerAuRecord(UniteAgents().Table(), a) && ModifierAutorisationSanctionAgent(true))
                agents.push_back(a);
        autorises();
    }
    std::vector<double> jours;
    for (double d = std::trunc(cal.PremierJour); d <= cal.DernierJour; d += 1)
        // the week's open days: the school-life layers alone know no holidays
        if (EstJourOuvre(CalculerIndiceJourDate(d)) && AdministrationEcrans.EstJourOuvreAnnee(true, d))
            jours.push_back(d);
    if (nature == 0 || eleves.empty() || jours.size() < 2)
        return {};
    std::vector<uint32_t> faites;
    for (uint32_t k = 0; k < total; ++k) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleves[(k * 37) % eleves.size()];
        s.Nature = nature;
        const size_t jour = (k * 13) % (jours.size() - 1);
        s.Date = jours[jour];
        s.Debut = s.Fin = jours[jour + 1];
        s.Duree = 1;
        if (!objets.empty() && k % 5 != 0)
            s.ObjetDossier = objets[k % objets.size()];
        if (!agents.empty() && k % 2 == 0)
            s.Demandeur = agents[k % agents.size()];
        s.Commentaire.Affecter("Insolence envers un surveillant");
        if (!SanctionCreer(s))
            return {};
        faites.push_back(StockageNumeroRecordCourant(UniteSanctions().Table()));
    }
    return faites;
}

// The SQLite peer: the sanctions with their fields, the comment written to the same rows in one
// transaction.
class PairSS {
public:
    explicit PairSS(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE sanction (id INTEGER PRIMARY KEY, eleve INTEGER, nature INTEGER, objet INTEGER, "
                 "demandeur INTEGER, date REAL, debut REAL, fin REAL, duree REAL, commentaire TEXT)");
        Executer("CREATE INDEX sanction_eleve ON sanction (eleve, date)");
    }
    ~PairSS() { sqlite3_close(db_); }
    void Charger(const std::vector<uint32_t>& sanctions) {
        Executer("BEGIN");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO sanction VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &s, nullptr);
        for (uint32_t n : sanctions) {
            const auto r = LireEnregistrement<Sanction>(n);
            if (!r)
                continue;
            const int64_t v[] = {n, r->Eleve, r->Nature, r->ObjetDossier, r->Demandeur};
            for (int i = 0; i < 5; ++i)
                sqlite3_bind_int64(s, i + 1, v[i]);
            sqlite3_bind_double(s, 6, r->Date);
            sqlite3_bind_double(s, 7, r->Debut);
            sqlite3_bind_double(s, 8, r->Fin);
            sqlite3_bind_double(s, 9, r->Duree);
            const std::string c = r->Commentaire.Texte();
            sqlite3_bind_text(s, 10, c.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        Executer("COMMIT");
    }
    // The comment written to each of those rows; the number of rows changed.
    int64_t Ecrire(const std::vector<uint32_t>& sanctions, const std::string& texte) {
        Executer("BEGIN");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "UPDATE sanction SET commentaire = ? WHERE id = ?", -1, &s, nullptr);
        int64_t n = 0;
        for (uint32_t id : sanctions) {
            sqlite3_bind_text(s, 1, texte.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(s, 2, id);
            if (sqlite3_step(s) == SQLITE_DONE)
                n += sqlite3_changes(db_);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        Executer("COMMIT");
        return n;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
};

struct EnsembleSS {
    LongSet s{};
    EnsembleSS() { LongSetInitialiser(s); }
    ~EnsembleSS() { LongSetLiberer(s); }
    EnsembleSS(const EnsembleSS&) = delete;
    EnsembleSS& operator=(const EnsembleSS&) = delete;
};

double MedianeSS(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

constexpr const char* kTri1SS = "ColNomClasse";
constexpr const char* kTri2SS = "ColDateDemandeSanction";

// What a list does when the entry window has changed sanctions: their rows filled again, the sort
// keys again, the window loaded with the first row and the fields the sanctions share.
void RechargerLignesSS(const LongSet& sanctions) {
    for (uint32_t i = 1; i <= sanctions.Nombre; ++i)
        ActualiserLigneSanction(sanctions[i]);
    TrierLignesSanctions(kTri1SS, kTri2SS);
    if (sanctions.Nombre == 0)
        return;
    if (const auto l = LigneSanctionDe(sanctions[1]))
        ChargerSaisieSanction(*l, sanctions, CalculerChampsCommunsSanctions(sanctions));
}

double msLignesSS = 0; // the rows' share of the last edit
void RechargerSS(const LongSet& sanctions) {
    msLignesSS = bench::Mesurer([&] { RechargerLignesSS(sanctions); });
}

void BM_SaisieSanctionsCommentaire(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_saisie_sanctions", 0, "");
    const uint32_t total = bench::Taille(200u, 20u);
    const std::vector<uint32_t> sanctions = base.pret ? PreparerSanctionsSS(total) : std::vector<uint32_t>{};
    if (sanctions.size() < total) {
        etat.SkipWithError("base de démonstration absente ou refusée");
        return;
    }
    // the user's right to enter sanctions, put back when the bench ends
    const auto autorisation = AdministrationEcrans.AutoriseSaisieSanction;
    AdministrationEcrans.AutoriseSaisieSanction = [] { return true; };
    QTemporaryDir dossierPair;
    PairSS pair(dossierPair.filePath("pair.sqlite").toStdString());
    pair.Charger(sanctions);

    // the list: every class, the whole year
    CriteresSanction c;
    CriteresSanctionsInitialiser(c);
    const CalendrierBase cal = LireCalendrier();
    c.De = std::trunc(cal.PremierJour);
    c.A = std::trunc(cal.DernierJour) + 1;
    LignesSanctionsEcran table;
    DesignerLignesSanctions(&table);
    ConstruireLignesSanctionsClasses(c);
    TrierLignesSanctions(kTri1SS, kTri2SS);

    auto hote = std::make_unique<QWidget>();
    hote->resize(440, 520);
    hote->show();
    AppelantSaisieSanction appelant;
    appelant.Ecran = kEcranListeSanctions;
    appelant.Recharger = RechargerSS;
    OuvrirSaisieSanction(1, false, hote.get(), appelant);
    TFicheSaisieSanction* f = FicheSaisieSanction();
    EnsembleSS selection;
    for (uint32_t n : sanctions)
        LongSetAjouter(n, selection.s);
    const auto premiere = LigneSanctionDe(selection.s[1]);
    if (!f || !premiere || LignesSanctionsNombre() < total) {
        etat.SkipWithError("la fenêtre de saisie ne s'ouvre pas");
        f = nullptr;
    } else {
        ChargerSaisieSanction(*premiere, selection.s, CalculerChampsCommunsSanctions(selection.s));
        QApplication::processEvents();
    }

    const int repetitions = bench::EssaiRapide() ? 1 : 5;
    std::vector<double> msSaisie, msLignes, msPair;
    std::string texte;
    int64_t lignesPair = 0;
    for (auto _ : etat) {
        for (int k = 0; f && k < repetitions; ++k) {
            // a new text each time: the same one again would still be written, but nothing would show it
            texte = "Refus de travail, séance " + std::to_string(k + 1);
            f->EditCommentaire->DefinirTexte(texte);
            f->CommentaireModifie = true; // as the box's key handler sets it
            msLignesSS = 0;
            msSaisie.push_back(bench::Mesurer([&] { f->EditCommentaireExit(); }));
            msLignes.push_back(msLignesSS);
            msPair.push_back(bench::Mesurer([&] { lignesPair = pair.Ecrire(sanctions, texte); }));
        }
    }

    // every sanction and every row holds the last text, the window shows it as shared
    uint32_t ecrites = 0, rafraichies = 0;
    for (uint32_t n : sanctions) {
        if (const auto s = LireEnregistrement<Sanction>(n); s && s->Commentaire.Texte() == texte)
            ++ecrites;
        if (const auto l = LigneSanctionDe(n); l && l->Commentaire.Texte() == texte)
            ++rafraichies;
    }
    const bool partage = f && (f->ValeursCommunes & kCommunSanctionCommentaire) && f->SanctionsEnSaisie.Nombre == total;
    const uint32_t lignes = LignesSanctionsNombre();
    FermerSaisieSanction();
    hote.reset();
    LibererLignesSanctions();
    DesignerLignesSanctions(nullptr);
    CriteresSanctionsLiberer(c);
    AdministrationEcrans.AutoriseSaisieSanction = autorisation;
    if (ecrites != total || rafraichies != total || !partage || lignesPair != int64_t(total))
        etat.SkipWithError("le commentaire n'est pas écrit partout");

    const double mediane = MedianeSS(msSaisie), medianeLignes = MedianeSS(msLignes), medianePair = MedianeSS(msPair);
    const double pire = msSaisie.empty() ? 0 : *std::max_element(msSaisie.begin(), msSaisie.end());
    etat.counters["sanctions"] = double(total);
    etat.counters["lignes"] = lignes;
    etat.counters["ms_saisie"] = mediane;
    etat.counters["ms_saisie_max"] = pire;
    etat.counters["ms_lignes"] = medianeLignes;
    etat.counters["ms_sqlite"] = medianePair;
    etat.counters["x_sqlite"] = medianePair > 0 ? mediane / medianePair : 0;
    std::printf("\n%u sanctions choisies sur %u lignes : commentaire écrit et lignes rafraîchies en %.1f ms "
                "(médiane de %zu, le plus lent %.1f ms ; lignes et fenêtre %.1f ms) ; SQLite : %.2f ms\n",
                total, lignes, mediane, msSaisie.size(), pire, medianeLignes, medianePair);
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_SaisieSanctionsCommentaire)->Unit(benchmark::kMillisecond)->Iterations(1);
