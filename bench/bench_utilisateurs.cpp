// One rename on the users screen, 300 users in 30 groups: the user's code changed in the users base,
// the rows of the list rebuilt from the base (the three row tables) and the list painted again.
// Beside it, the peer: the same 332 rows (one per group, one per user, the administrators and the
// supervisor included) sorted in a std::vector by group name, kind and code. Counters: microseconds
// of each (of the rename, the part before the painting), and the rename's time over the sort's.
#include "Essai.h"
#include <benchmark/benchmark.h>

#include "Application.h"

#include <QImage>
#include <algorithm>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "admin/users/AdministrationUtilisateurs.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "dialogs/ModulesDialogs.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/Traduction.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "platform/PlatformModules.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/ModulesTables.h"

using namespace tvl;

namespace {

using Horloge = std::chrono::steady_clock;

struct Ligne {
    std::string Groupe;
    uint8_t Genre;
    std::string Code;
};

// 30 groups of 10 users, codes of two capitals; the rows as the peer holds them.
std::vector<Ligne>& Preparer() {
    static std::vector<Ligne> lignes = [] {
        tvl::bench::ApplicationBanc("bench_utilisateurs");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPeople(), ModulesDialogs()});
        LireBaseUtilisateursOctets(nullptr, 0, nullptr);
        const uint32_t bidon = ChercherIdentProfilServeur(kProfilBidon);
        // the administrators and the supervisor are listed too
        std::vector<Ligne> r = {{TraduireCle("GroupeUtilisateursAdministration"), 0, ""},
                                {TraduireCle("GroupeUtilisateursAdministration"), 1, kCodeSuperviseur}};
        for (int g = 0; g < 30; ++g) {
            const std::string nom = "Groupe " + std::to_string(100 + g);
            CreerGroupeUtilisateurs(nom);
            const uint32_t groupe = GroupeUtilisateursCourant().Ident;
            r.push_back({nom, 0, ""});
            for (int u = 0; u < 10; ++u) {
                const int n = g * 10 + u;
                const std::string code = std::string(1, char('A' + n / 26)) + char('A' + n % 26);
                CreerUtilisateur(code);
                AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, groupe, bidon);
                r.push_back({nom, 1, code});
            }
        }
        return r;
    }();
    return lignes;
}

void BM_RenommerUnUtilisateur(benchmark::State& etat) {
    std::vector<Ligne>& lignes = Preparer();
    TFicheAdministrationUtilisateurs fiche;
    fiche.show();
    QApplication::processEvents();
    auto* liste = fiche.ListeGroupesModif;
    QImage image(liste->Client()->size(), QImage::Format_ARGB32_Premultiplied);
    // the first user of the first group, whatever code the previous run left him
    static const uint32_t numero = [] {
        ChercherUtilisateurParCode("AA");
        return StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs);
    }();
    double tRenommer = 0, tTrier = 0, tReconstruire = 0;
    int64_t n = 0;
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, numero);
        TUtilisateur u = UtilisateurCourant();
        const bool renomme = u.Code.Texte() == "AA";
        u.Code.Affecter(renomme ? "ZZ" : "AA");
        if (!ModifierUtilisateurCourant(u)) {
            etat.SkipWithError("rename refused");
            break;
        }
        ConstruireLignesAdministration();
        liste->DefinirNombreLignes(int(StockageNombreRecords(TableLignesDeListe(1))), 0, 0);
        const auto tLignes = Horloge::now();
        liste->Client()->render(&image);
        const auto t1 = Horloge::now();
        tReconstruire += std::chrono::duration<double, std::micro>(tLignes - t0).count();
        lignes[3].Code = renomme ? "ZZ" : "AA";
        std::vector<Ligne> copie = lignes;
        std::sort(copie.begin(), copie.end(), [](const Ligne& a, const Ligne& b) {
            return std::tie(a.Groupe, a.Genre, a.Code) < std::tie(b.Groupe, b.Genre, b.Code);
        });
        benchmark::DoNotOptimize(copie.data());
        const auto t2 = Horloge::now();
        const double a = std::chrono::duration<double, std::micro>(t1 - t0).count();
        const double b = std::chrono::duration<double, std::micro>(t2 - t1).count();
        etat.SetIterationTime(a / 1e6);
        tRenommer += a;
        tTrier += b;
        ++n;
    }
    etat.counters["us_renommer"] = tRenommer / double(n);
    etat.counters["us_dont_lignes"] = tReconstruire / double(n);
    etat.counters["us_tri_vector"] = tTrier / double(n);
    etat.counters["x_tri_vector"] = tRenommer / tTrier;
}
BENCHMARK(BM_RenommerUnUtilisateur)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
