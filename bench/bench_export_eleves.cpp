// The pupils export of the assistant: the demonstration base grown to 1,000 pupils, thirty fields
// (names, dates, class, groups, address, options, both guardians...) placed in the catalogue and
// written through the pupils' walk and value handlers to a separated text file, beside its name and
// renamed. Beside it, the floor: a plain loop writing the same texts (the lines the export wrote) to
// a file with fwrite. The two are run in turn, five times each; the medians are kept.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "Essai.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "imports/exports/ParcoursExport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/texte/VclImportExport.h"
#include "platform/Modules.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tests/ComptesEssai.h"

using namespace tvl;

namespace {

using Horloge = std::chrono::steady_clock;
double Ms(Horloge::time_point a, Horloge::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }
// Takes its copy by value, so sorting leaves the caller's passes in run order for the printout.
// The vector must not be empty. Five values give the one at index 2; an even count gives the mean
// of the two middle ones.
double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The order here is the order of the columns: each name found in the catalogue takes the next
// export position, starting from 1.
constexpr const char* kChampsExportes[] = {
    "ColEleveNom", "ColElevePrenom", "ColElevePrenom2", "ColEleveNaissance", "ColEleveSexe", "ColEleveMajeur",
    "ColEleveLieu", "ColEleveNation", "ColEleveNoNation", "ColEleveClasse", "ColEleveGroupes", "ColEleveDateEntree",
    "ColEleveDateSortie", "ColEleveRedoubl", "ColEleveOption1", "ColEleveOption2", "ColEleveQualite", "ColEleveAdresse1",
    "ColEleveAdresse2", "ColEleveCodePostal", "ColEleveVille", "ColElevePays", "ColEleveEmail", "ColELeveTelPort",
    "ColEleveResp1Nom", "ColEleveResp1Prenom", "ColEleveResp1Adr1", "ColEleveResp1TelP", "ColEleveResp2Nom",
    "ColEleveContact1Nom"};
static_assert(std::size(kChampsExportes) == 30);

// Pupils added beside the demonstration base's own, spread over its classes, each with an address,
// an e-mail and a mobile.
bool AgrandirBaseExport(uint32_t eleves) {
    static const char* const noms[] = {"MARTIN", "BERNARD", "THOMAS", "PETIT", "ROBERT", "RICHARD", "DURAND", "DUBOIS"};
    static const char* const prenoms[] = {"Emma", "Gabriel", "Louise", "Raphael", "Jade", "Arthur", "Ambre", "Louis"};
    const std::vector<uint32_t> classes = ClassesParNom();
    // The class is picked below with a modulo on this size, which must not be zero.
    if (classes.empty()) return false;
    std::optional<TCrochetTable> crochet(std::in_place);
    TTableStockage* table = UniteEleves().Table();
    bool ok = true;
    // Counting starts from the records already present, so only the missing pupils are created,
    // and a base that is already large enough gets none.
    for (uint32_t i = StockageNombreRecords(table); i < eleves; ++i) {
        // The surname changes with each pupil and the first name every third one: i = 10 gives
        // noms[2], THOMAS, and prenoms[3], Raphael.
        const std::string nom = noms[i % std::size(noms)], prenom = prenoms[(i / 3) % std::size(prenoms)];
        // The birth date falls 4018 to 5843 days before the reference date; i = 50 gives 1850 %
        // 1826 = 24, so 4042 days before it.
        if (!CreerEleve(nom, prenom, classes[i % classes.size()], PremiereDateAnneeRelations() - 4018 - double((i * 37) % 1826)))
            return false;
        // These calls name no pupil: they rely on the one just created being current, so nothing
        // that moves the current record may come between. The call stands left of && so that it
        // still runs after an earlier refusal, while ok remembers the failure.
        ok = ModifierChampEleve(ChampEleve::Adresse1, std::to_string(1 + i % 97) + " rue des Lilas") && ok;
        ok = ModifierChampEleve(ChampEleve::CodePostal, std::string("69100")) && ok;
        ok = ModifierChampEleve(ChampEleve::Ville, std::string("Villeurbanne")) && ok;
        ok = ModifierChampEleve(ChampEleve::Email, "eleve" + std::to_string(i) + "@example.org") && ok;
    }
    // The count is read again from the table, so success rests on what is stored and not on the
    // number of turns made.
    return ok && StockageNombreRecords(table) >= eleves;
}

void BM_ExportElevesTexte(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    // Static, so that the folder lasts as long as the program: the environment variables set below
    // keep pointing into it after this function returns.
    static QTemporaryDir reglages;
    // A directory already given by the environment is kept. Both variables are set before the
    // application object is built.
    if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
    if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
    bench::ApplicationBanc("bench_export_eleves");
    InitialiserModulesDesCouches();
    QTemporaryDir dossier;
    // Messages go to the error output and get an immediate answer, since nobody is there to close
    // a window.
    ProcAfficherMessage = [](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", t.c_str());
        return 1;
    };
    essai::ConnexionDonnees connexion;
    if (!connexion.ConnecterSansFenetre(essai::kSuperviseur)) {
        etat.SkipWithError("connexion");
        return;
    }
    const uint32_t eleves = bench::Taille(1000u, 200u);
    // The copy must be open before pupils can be added, hence the order of the two tests.
    if (!bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, dossier) || !AgrandirBaseExport(eleves)) {
        etat.SkipWithError("base de démonstration absente, refusée ou non agrandie");
        return;
    }
    ElevesExtraireTout(true);
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    TDonneeImportExport* donnee = liste ? liste->DonneeParIdent(kGenreExportEleves) : nullptr;
    if (!donnee) {
        etat.SkipWithError("catalogue absent");
        return;
    }
    // Every field visited goes back to position 0 first, so that a default choice of columns does
    // not mix with the thirty placed next.
    donnee->ParcourirChamps([](TChampImportExport& c) { return c.SetPosition(kSensExport, 0, 0), false; });
    // p grows only when a field is found, so an unknown name leaves no hole in the numbering.
    int32_t p = 0;
    for (const char* nom : kChampsExportes)
        if (TChampImportExport* c = donnee->ChampParNom(nom)) c->SetPosition(kSensExport, 0, ++p);
    TVyxFichierExport composant;
    const std::string fichier = dossier.filePath("EXP_ELEV.TXT").toStdString();
    std::vector<double> programme, plancher;
    std::string ecrit;
    for (auto _ : etat) {
        // The passes are looped here and not left to the library, which gives one time per pass
        // for the medians and alternates the two writers.
        for (int passage = 0; passage < 5; ++passage) {
            // The clock starts before the columns are prepared, so that preparation counts as part
            // of the export.
            const auto t0 = Horloge::now();
            donnee->SetComposantExport(&composant);
            liste->PreparerColonnes(*donnee, kSensExport, -1, 0, nullptr);
            // The component is a local of this function, while the catalogue entry comes from
            // outside it: the link is cut as soon as the columns are ready.
            donnee->SetComposantExport(nullptr);
            BrancherParcoursExport(composant, kGenreExportEleves);
            composant.Destination = 0;
            composant.SetSeparateur(";");
            composant.SetAvecEntete(true);
            composant.SetNomFichier(fichier);
            composant.Exporter(0, 0);
            const auto t1 = Horloge::now();
            // Checked before the time is recorded, so a failed export never enters the medians.
            if (composant.Erreur != ieTermine) {
                etat.SkipWithError("export en échec");
                return;
            }
            programme.push_back(Ms(t0, t1));
            // Reading the file back and cutting it into lines lies between t1 and t2, outside both
            // timings.
            QFile f(QString::fromStdString(fichier));
            if (f.open(QIODevice::ReadOnly)) ecrit = f.readAll().toStdString();
            // the floor: the same lines written by a plain loop
            std::vector<std::string> lignes;
            // Each line is kept without its ending, which the floor writes back: "A;B\r\nC;D\r\n"
            // gives "A;B" and "C;D". Text after the last ending would not be taken.
            for (size_t d = 0, fin; (fin = ecrit.find("\r\n", d)) != std::string::npos; d = fin + 2) lignes.push_back(ecrit.substr(d, fin - d));
            const auto t2 = Horloge::now();
            // Opening and closing are timed too, as fclose is what flushes the last buffered
            // bytes. Binary mode leaves the line endings as given.
            if (FILE* s = std::fopen(dossier.filePath("PLANCHER.TXT").toLocal8Bit().constData(), "wb")) {
                for (const std::string& l : lignes) {
                    std::fwrite(l.data(), 1, l.size(), s);
                    std::fwrite("\r\n", 1, 2, s);
                }
                std::fclose(s);
            }
            plancher.push_back(Ms(t2, Horloge::now()));
        }
    }
    const size_t lignes = size_t(std::count(ecrit.begin(), ecrit.end(), '\n'));
    etat.counters["lignes"] = double(lignes);
    etat.counters["ms_programme"] = Mediane(programme);
    etat.counters["ms_plancher"] = Mediane(plancher);
    // Above 1, the export is slower than the plain loop; a zero median gives 0 and not a division
    // by zero.
    etat.counters["x_plancher"] = Mediane(plancher) > 0 ? Mediane(programme) / Mediane(plancher) : 0;
    std::printf("\n%zu lignes (en-tête compris), %zu octets ; passages (ms) :", lignes, ecrit.size());
    // Each completed pass adds one value to both vectors, so the same index pairs the two times of
    // one pass.
    for (size_t i = 0; i < programme.size(); ++i) std::printf(" %.1f / %.2f", programme[i], plancher[i]);
    std::printf("\n");
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

// The time the library reports covers the five passes, the reading back and the floor together;
// the counters hold the separate figures.
BENCHMARK(BM_ExportElevesTexte)->Unit(benchmark::kMillisecond)->Iterations(1);
