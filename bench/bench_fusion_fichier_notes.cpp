// The merge of one teacher's marks file into the school base: a copy of the demonstration base
// grown to 1,000 pupils, among them six classes of 30 for a teacher of six services; his file
// carries 100 tests he changed and their 3,000 marks (written by the program's own generation after
// those were entered, then given up in the base). Measured once: the merge as the import command
// runs it (bracket, mark, every table's matching and translation), and beside it the loading of the
// same file alone into the second base slot (the loaders in the teacher's layout, nothing to match).
// Target of the merge: 2 s.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/ImportAutreBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "foundation/ValeursNotes.h"
#include "imports/professeurs/ImportFichiersNotes.h"
#include "people/FichiersNotesProfesseurs.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/EtatBase.h"
#include "tables/NotesPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

using namespace tvl;

namespace {

// The static initialiser does the work on the first call and later calls do nothing. The temporary
// folder is static too, so it lasts as long as the process that keeps its settings there.
void PreparerModulesFusion() {
    static bool pret = [] {
        static QTemporaryDir reglages;
        // Both folders are set before the application and the modules start, so that start already
        // sees them. A value present in the environment is kept, which lets a caller choose the
        // folders.
        if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
        if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
        bench::ApplicationBanc("bench_fusion_fichier_notes");
        InitialiserModulesDesCouches();
        // Nobody answers during a measure: the waiting wrapper runs its procedure directly,
        // messages are dropped and questions get a yes.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
        CoquilleDonnees.AfficherMessage = ControlesDonnees.AfficherMessage;
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        // The reply depends on the buttons offered: a box with yes and no gives mrYes, a box with
        // OK alone gives mrOk, and one with neither yes nor OK gives mrNo.
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOui) ? vcl::mrYes : (boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        return true;
    }();
    (void)pret;
}

// An empty Chemin is the sign of failure the benchmark tests; Eleves is the pupil count of the
// whole base once grown.
struct FichierFusion {
    std::string Chemin;
    uint32_t Devoirs = 0, Notes = 0, Eleves = 0;
};

// The base grown, the teacher's services and the file written; empty path when a step failed.
FichierFusion PreparerFichierFusion(const std::string& dossier, bool petit) {
    FichierFusion f;
    // Full size puts 6 x 30 = 180 pupils in the new classes and fills up to 1,000 elsewhere; the
    // quick run has 2 x 5 = 10 and a total of 60.
    const int classes = petit ? 2 : 6, parClasse = petit ? 5 : 30, totalEleves = petit ? 60 : 1000;
    const int devoirsTotal = petit ? 4 : 100;
    // a subject and a period the demonstration's tests use
    uint32_t periode = 0, matiere = 0;
    double date = 0;
    // The callback answers true once a period and a subject are both known. The date is read at
    // the same relation as the period, so the tests created later fall on a day that goes with it.
    UniteRelationsDevoirService().Parcourir(1, [&] {
        periode = RelationDevoirServiceCourante().PeriodePrincipale;
        date = NotesDonnees.DateDevoir(RelationDevoirServiceCourante().Devoir);
        const auto s = LireEnregistrement<Service>(UniteServices(), RelationDevoirServiceCourante().Service);
        if (s) matiere = s->Matiere;
        return periode != 0 && matiere != 0;
    });
    if (!periode || !matiere) return f;
    // Gathered before the new classes exist, so the filler pupils below go to the demonstration's
    // classes and the measured ones keep their exact size.
    std::vector<uint32_t> classesDemo;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Ident > 1) classesDemo.push_back(ClasseCourante().Ident);
        return false;
    });
    if (classesDemo.empty() || !CreerProfesseur("BANC", "Fusion")) return f;
    // Creation leaves the new record current in its table, and its number is read from there
    // before another creation moves it. The classes, pupils, services and tests below follow the
    // same pattern.
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    std::vector<uint32_t> services;
    // Shares its index with services: eleves[c] are the pupils of the class that services[c]
    // teaches, which the marks loop relies on.
    auto eleves = std::vector<std::vector<uint32_t>>(size_t(classes));
    // Runs on through both pupil loops, so no number is used twice in the names.
    int k = 0;
    for (int c = 0; c < classes; ++c) {
        if (!CreerClasse("BANC" + std::to_string(c + 1))) return f;
        // The class is known by two values: its record number goes into the service, its Ident
        // into the pupil's creation. They are not interchangeable.
        const uint32_t numero = StockageNumeroRecordCourant(UniteClasses().Table());
        const uint32_t ident = ClasseCourante().Ident;
        for (int e = 0; e < parClasse; ++e, ++k) {
            // The remainders keep the month in 1 to 12 and the day in 1 to 28, valid in every
            // month: k = 30 gives 3 July 2011.
            if (!CreerEleve("BANC" + std::to_string(k), "Eleve", ident, EncoderDate(2011, 1 + k % 12, 1 + k % 28))) return f;
            eleves[size_t(c)].push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Professeur = professeur;
        s.Classe = numero;
        if (!ServicesCreer(s, nullptr, true)) return f;
        services.push_back(StockageNumeroRecordCourant(UniteServices().Table()));
    }
    // Starts from the real count, so a base that already has the wanted number gets no filler
    // pupil.
    for (int n = int(ElevesCompter()); n < totalEleves; ++n, ++k)
        if (!CreerEleve("AUTRE" + std::to_string(k), "Eleve", classesDemo[size_t(k) % classesDemo.size()], EncoderDate(2011, 2, 3)))
            return f;
    f.Eleves = ElevesCompter();
    // Answers the folder question with the temporary folder. The path is captured by value because
    // this function object stays installed after the call returns.
    ImportsEcrans.ChoisirDossier = [dossier](const std::string&, const LongSet&, bool, bool&, std::string&) { return dossier; };
    bool fait = false;
    {
        TCrochetTable crochet;
        // Classes, pupils and services were created before this mark and survive the return to it;
        // the tests and marks entered after it do not.
        MarquerCrochetBase();
        // A failed creation returns from this lambda only, so the return to the mark below runs on
        // failure as well, with fait still false.
        [&] {
            // Dates count in days: entry starts one day ago, and d / 86400 adds d seconds.
            const double debutSaisie = Maintenant() - 1;
            for (int d = 0; d < devoirsTotal; ++d) {
                // Tests go round the services: 100 over 6 gives 17 to the first four and 16 to the
                // last two, each marked for 30 pupils, hence 3,000 marks.
                const size_t c = size_t(d) % services.size();
                if (!CreerDevoir(services[c], kNoteUn, false, date, false, false, "banc " + std::to_string(d), kNoteVingt, false,
                                 {{services[c], periode, 0}}))
                    return;
                const uint32_t devoir = StockageNumeroRecordCourant(UniteTableDevoirs().Table());
                Devoir image;
                // The record is edited in a local copy of the table's buffer, then handed to
                // ModifierDevoir.
                std::memcpy(&image, UniteTableDevoirs().Tampon(), sizeof image);
                image.ModificationClient = 1;
                // a test is known by its creation moment: the teacher's are seconds apart
                image.DateCreation = debutSaisie + d / 86400.0;
                ModifierDevoir(image);
                // All pupils of a test get the same mark; the raw value rises by 0x10 a test and
                // starts again at 0x0800 on test 64.
                for (uint32_t e : eleves[c]) NoteDEleveCreer(TNote(0x0800 + 0x10 * (d % 64)), e, devoir, false);
            }
            LongSet choisis;
            LongSetInitialiser(choisis);
            LongSetAjouter(professeur, choisis);
            // The file has to be written here, while the tests and marks are still in the base.
            GenererFichiersProfesseurs(choisis, false);
            LongSetLiberer(choisis);
            fait = true;
        }();
        // After this the base no longer has the teacher's tests, so the merge has them to add.
        RevenirAuCrochetBaseMarque();
    }
    if (!fait) return f;
    // The folder is searched by extension, as the generator does not hand back a name here. With
    // no .dvr file the path stays empty, which the caller reports.
    for (const auto& x : std::filesystem::directory_iterator(dossier))
        if (x.path().extension() == ".dvr") f.Chemin = win::ProgramPath(x.path().string()).value_or(x.path().string());
    return f;
}

// The file read alone by the loaders, in the teacher's layout, into the empty second base slot:
// every record decoded and looked up, with nothing there to match or to translate; the slot emptied
// and the process's values given back after.
bool ChargerSeulDansSecondEmplacement(const std::string& chemin) {
    const int slot = BaseSecondaireLibre();
    // Leaves before any global is changed, so there is nothing to restore.
    if (slot < 0) return false;
    const int avant = NumeroBaseCourante;
    // Copied by value, since reading a file can replace the header and the connected teacher of
    // the main base.
    const ValeursEntete entete = Entete;
    const uint32_t professeur = ProfesseurConnecte, ident = IdentProfesseurConnecte;
    const bool enCours = FichierProfesseurEnCours;
    // The slot changes first: the tables freed and defined next must be the second slot's, not
    // those of the base in use.
    NumeroBaseCourante = slot;
    LibererTables();
    DefinirTables();
    LectureFichierProfesseur = true;
    bool ok = false;
    // An exception becomes a plain failure, so the restoring below still runs and the main base
    // stays usable.
    try {
        ok = LireFichierBase(chemin) && !EchecChargement;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "exception %s\n", e.what());
        ok = false;
    }
    EchecChargement = false;
    // Freed while the second slot is still current; the slot number goes back only after its
    // counters are cleared.
    LibererTables();
    std::fill(std::begin(NombresEnregistrements[slot]), std::end(NombresEnregistrements[slot]), 0);
    std::fill(std::begin(CompteursIdentsFichier[slot]), std::end(CompteursIdentsFichier[slot]), 0);
    std::fill(std::begin(CompteursIdents[slot]), std::end(CompteursIdents[slot]), 0u);
    LectureFichierProfesseur = false;
    NumeroBaseCourante = avant;
    Entete = entete;
    ProfesseurConnecte = professeur;
    IdentProfesseurConnecte = ident;
    FichierProfesseurEnCours = enCours;
    return ok;
}

void BM_FusionFichierNotes(benchmark::State& state) {
    PreparerModulesFusion();
    const bool petit = bench::EssaiRapide();
    QTemporaryDir base, fichiers;
    if (BaseChargee()) FermerBase();
    if (!bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, base)) {
        state.SkipWithError("base de démonstration absente");
        return;
    }
    const FichierFusion f = PreparerFichierFusion(fichiers.path().toStdString(), petit);
    if (f.Chemin.empty()) {
        state.SkipWithError("fichier du professeur non écrit");
        FermerBase();
        return;
    }
    // Counted after the return to the mark, so the differences reported at the end are what the
    // merge added.
    const uint32_t devoirs0 = UniteTableDevoirs().Compter(), notes0 = UniteNotesDEleve().Compter();
    double fusion = 0, seul = 0;
    uint32_t devoirs1 = 0, notes1 = 0;
    bool fusionne = false, charge = false;
    for (auto _ : state) {
        // Any result other than Fusionne counts as refused, so a partial or declined merge gives
        // no figures.
        fusion = bench::Mesurer([&] { fusionne = ImporterFichierProfesseur(f.Chemin) == ResultatFusionFichierNotes::Fusionne; });
        devoirs1 = UniteTableDevoirs().Compter();
        notes1 = UniteNotesDEleve().Compter();
        seul = bench::Mesurer([&] { charge = ChargerSeulDansSecondEmplacement(f.Chemin); });
    }
    if (!fusionne || !charge) {
        state.SkipWithError(!fusionne ? "fusion refusée" : "chargement seul refusé");
        FermerBase();
        return;
    }
    state.counters["fusion_ms"] = fusion;
    state.counters["chargement_seul_ms"] = seul;
    state.counters["rapport"] = seul > 0 ? fusion / seul : 0;
    state.counters["eleves_base"] = double(f.Eleves);
    state.counters["devoirs_ajoutes"] = double(devoirs1 - devoirs0);
    state.counters["notes_ajoutees"] = double(notes1 - notes0);
    state.counters["octets_fichier"] = double(std::filesystem::file_size(win::NativePath(f.Chemin)));
    FermerBase();
}
// One iteration, because the merge changes the base and a second would meet tests already there.
// The benchmark's own time spans both the merge and the lone loading; the counters separate them.
BENCHMARK(BM_FusionFichierNotes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
