// The absence mail merge's production: 150 families whose two guardians both receive letters, each
// pupil with two ticked absences, so 300 letters merged, archived, given their follow-ups and
// printed into one PDF. Beside it, the same 300 letters, merged beforehand, printed into one PDF
// the plain way (each page painted, a new page between letters). Measured once; the target is 30 s
// for ours. Counters: times in ms and x_impression (ours / the plain print).
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "ImprimantePdf.h"
#include "Mesure.h"
#include "admin/parameters/Parametres.h"
#include "basefile/ModulesBasefile.h"
#include "communication/ModulesCommunication.h"
#include "communication/letters/ContexteFusion.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/mailmerge/LancementPublipostage.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/ModulesControls.h"
#include "controls/VclDialogue.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "print/ModulesPrint.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"

using namespace tvl;

namespace {

// The record number of the table's current record; it is called right after a creation to learn
// the number just given.
uint32_t DernierPub(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

// A letter of a dozen paragraphs, the pupil's and the guardian's names, the absences' block.
std::string TextePub() {
    // The escapes ab and bb are the opening and closing guillemets, which frame the names of the
    // merge fields; e9 is an acute e. The backslashes are doubled for C++ only, the RTF has single
    // ones.
    std::string t = "{\\rtf1\\ansi Madame, Monsieur \\'abNomResp.\\'bb,\\par ";
    for (int p = 0; p < 10; ++p)
        t += "Nous vous informons que votre enfant \\'abNom\\'bb \\'abPr\\'e9nom\\'bb n'a pas assist\\'e9 aux cours "
             "aux dates indiqu\\'e9es ci-dessous ; merci de nous en donner la raison par retour de courrier.\\par ";
    t += "Absences : \\'abN Abs.\\'bb.\\par \\'abAbsences\\'bb\\par Veuillez agr\\'e9er nos salutations distingu\\'e9es.}";
    return t;
}

// A Modele of 0 tells the caller that the preparation failed. Absences holds two consecutive
// entries for each pupil, and the merging loop, which advances by two, depends on that order.
struct EcolePub {
    uint32_t Modele = 0;
    std::vector<std::pair<uint32_t, uint32_t>> Absences;  // pupil, absence
};

// Rebuilds the base from empty tables: the letter template first, as the absences refer to it,
// then for each family the guardians, the pupil and two absences. Any refused creation ends in a
// result whose Modele is 0, even when the template itself was made.
EcolePub PreparerPub(int familles, const std::string& chemin) {
    EcolePub e;
    LibererTables();
    DefinirTables();
    CheminBase = chemin;
    InitialiserDossiersCourrier();
    ActionsDeSuiviCreerParDefaut();
    parametres::ModifierNumeroCourrier(0);
    TTvlCourrier c;
    c.Entete.LibelleLettreType = "Avis";
    c.Entete.Categorie = 1;
    c.DefinirRtf(TextePub());
    std::string fichier = ".COU";
    // The template's record is created only if its document was saved first, since it carries the
    // file's name.
    if (!c.Sauver(fichier, 255) || !CreerLettreType("Avis", 1, 0, 15, fichier, 0, true, false)) return e;
    e.Modele = DernierPub(UniteLettresTypes());
    for (int i = 0; i < familles; ++i) {
        Responsables f{};
        UniteResponsables().InitialiserEnregistrement(&f);
        f.R[0].Nom.Affecter("PARENT" + std::to_string(i));
        f.R[1].Nom.Affecter("TUTEUR" + std::to_string(i));
        // With both guardians as recipients, each family gets two letters, which is the 2 *
        // familles expected at the end.
        f.R[0].DestinataireCourrier = f.R[1].DestinataireCourrier = 1;
        if (!CreerResponsables(f)) return {};
        Eleve eleve;
        ElevesInitialiserEnregistrement(eleve);
        eleve.Nom.Affecter("ELEVE" + std::to_string(i));
        eleve.Prenom.Affecter("Sam");
        // One record holds both guardians, and the pupil points to it by number. The number is
        // read before anything else is created in that table.
        eleve.Responsables = DernierPub(UniteResponsables());
        if (!UniteEleves().Creer(&eleve, CM_CREER_ELEVE)) return {};
        const uint32_t n = DernierPub(UniteEleves());
        for (uint32_t j = 0; j < 2; ++j) {
            // The two absences cover 40 to 41 and 44 to 45, so they stay apart and count as two in
            // the letter.
            if (!AbsenceCreer(n, 0, 40 + 4 * j, 41 + 4 * j, 0)) return {};
            // This call and the next take no absence number: they act on the absence just created,
            // so they must come before the next creation.
            AbsenceModifierLettreType(e.Modele);
            AbsenceModifierSelection(true);
            e.Absences.emplace_back(n, DernierPub(UniteAbsences()));
        }
    }
    return e;
}

// Fills the merge's table with the absences already ticked, each added with its own pupil as the
// current one. The table and the flag are global and outlive this call; the benchmark releases
// both after the two measures.
void CocherPub(const EcolePub& e) {
    PublipostageDefinirTable();
    for (const auto& [eleve, absence] : e.Absences)
        SurEleve(eleve, [&] { PublipostageAjouterEvenement(absence, true, 0); });
    AppelDepuisPublipostage = true;
}

// The plain print: the same merged letters, each page painted into one PDF.
void ImprimerPub(const std::vector<std::unique_ptr<TTvlCourrier>>& lettres, const std::string& pdf) {
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    // The same resolution is passed to Peindre below; if the two differed, the pages would come
    // out at the wrong scale.
    p.setResolution(600);
    p.setFullPage(true);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setOutputFileName(QString::fromStdString(pdf));
    // The painter starts the document, so the format, resolution and file name are set before it.
    // Declared after the printer, it is destroyed first, which finishes the PDF before the
    // function returns and so within the measured time.
    QPainter peintre(&p);
    bool premiere = true;
    for (const auto& l : lettres) {
        const TPagesCourrier pages(*l);
        for (int i = 0; i < pages.NombrePages(); ++i) {
            // Starting the painter already opens the first page. A new page is asked before each
            // one but that, across letters as well as within them; otherwise the PDF would begin
            // with a blank page.
            if (!premiere) p.newPage();
            premiere = false;
            pages.Peindre(peintre, i, 600, 600, true);
        }
    }
}

void BM_TroisCentsLettres(benchmark::State& state) {
    bench::ApplicationBanc("bench_publipostage");
    static bool pret = [] {
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPrint(), ModulesCommunication()});
        return true;
    }();
    (void)pret;
    // Every message is answered with OK at once, so the production never stops on a dialog.
    ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return int(vcl::mrOk); };
    AdministrationEcrans.NumeroCourrier = NumeroCourrier;
    AdministrationEcrans.TirerNumeroCourrier = parametres::TirerNumeroCourrier;
    const int familles = bench::Taille(150, 2);
    QTemporaryDir dossier;
    const std::string pdfNous = bench::FichierPdfBanc("bench_publipostage.pdf"),
                      pdfPair = bench::FichierPdfBanc("bench_publipostage_pair.pdf");
    double nous = 0, pair = 0;
    BilanLancementPublipostage bilan;
    for (auto _ : state) {
        // The preparation and the merging of the peer's letters fall inside the library's own
        // timing. The figures to compare are therefore the two counters in ms, taken by Mesurer
        // around each production alone.
        const EcolePub e = PreparerPub(familles, dossier.filePath("Ecole.TVL").toStdString());
        if (e.Modele == 0) {
            state.SkipWithError("base");
            return;
        }
        // the peer's letters, merged beforehand for each guardian as the production merges them
        std::vector<std::unique_ptr<TTvlCourrier>> lettres;
        const std::optional<LettreType> modele = LireEnregistrement<LettreType>(e.Modele);
        // Entries k and k + 1 are the two absences of one pupil, and j runs over the two
        // guardians: 150 families give 300 entries, 150 rounds and 300 letters.
        for (size_t k = 0; k < e.Absences.size(); k += 2) {
            const uint32_t eleve = e.Absences[k].first;
            for (int32_t j = 1; j <= 2; ++j) {
                TContexteFusion contexte;
                // The context takes positions in the absences' index 2, not record numbers, hence
                // the conversion.
                LongSetAjouter(PositionDansIndex(UniteAbsences(), e.Absences[k].second, 2), contexte.Absences);
                LongSetAjouter(PositionDansIndex(UniteAbsences(), e.Absences[k + 1].second, 2), contexte.Absences);
                contexte.NumeroDestinataire = j;
                contexte.NombreCourriers = 2;
                auto l = std::make_unique<TTvlCourrier>(nullptr, true);
                if (!l->Charger(modele->Fichier.Texte(), false)) {
                    state.SkipWithError("template");
                    return;
                }
                l->FusionnerEleveParPointeur(eleve, contexte);
                lettres.push_back(std::move(l));
            }
        }
        CocherPub(e);
        DemandeLancementPublipostage d;
        d.FichierPdf = pdfNous;
        // Our time includes merging, archiving and follow-ups, while the peer's covers the
        // painting of letters already merged. The ratio therefore says what the whole production
        // costs over the bare print.
        nous = bench::Mesurer([&] { bilan = ProduireCourriersPublipostage(d); });
        pair = bench::Mesurer([&] { ImprimerPub(lettres, pdfPair); });
        PublipostageLibererTable();
        AppelDepuisPublipostage = false;
    }
    // The archives are counted as well as the printed letters, since a letter could be printed
    // without being archived and the time would then be flattering.
    if (bilan.LettresImprimees != uint32_t(2 * familles) || bilan.Archives.size() != size_t(2 * familles))
        state.SkipWithError("letters missing");
    state.counters["lettres"] = double(bilan.LettresImprimees);
    state.counters["ms_publipostage"] = nous;
    state.counters["ms_impression_seule"] = pair;
    state.counters["x_impression"] = pair > 0 ? nous / pair : 0;
}
BENCHMARK(BM_TroisCentsLettres)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
