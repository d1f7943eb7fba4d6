// The per-pupil recap printout of 1,000 pupils to PDF: a copy of the demonstration base grown to 35
// classes and 1,000 pupils, every class given a weekly timetable, then 20,000 absences of varied
// length and flags and 5,000 lateness spread over the pupils and the year. Every pupil the pupil
// panel lists (every class chosen), the display choice 0 (absences, missed meals, lateness) over the
// whole year, the form's default options (each list on its page). Measured once: the print button's
// work, from each pupil's event rows rebuilt and the printed rows' texts computed to the PDF
// written. Beside it, the floor: a plain QPainter loop writing the same texts into a QPdfWriter, the
// same rows a page. Target: 60 s.
// Counters: pupils, absences, lateness, rows, pages, milliseconds of the printout and of the floor,
// their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "AbsencesAnneeBanc.h"
#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "ImprimantePdf.h"
#include "PlancherPdf.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "platform/windows/CodePages.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "schoollife/pupil/ImpRecapAbsRetListe.h"
#include "schoollife/pupil/RecapAbsRet.h"
#include "tables/UniteTable.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using HorlogeIRA = std::chrono::steady_clock;

double MsIRA(HorlogeIRA::time_point a, HorlogeIRA::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The ten texts of a printed row, as the columns hold them.
std::array<QString, 10> TextesIRA(const LigneImpRecapAbsRet& l) {
    const auto q = [](const std::string& s) { return win::ToQString(s); };
    return {q(l.Texte.Texte()), q(l.Texte2.Texte()), q(l.Heures.Texte()), q(l.DemiJournees.Texte()), q(l.Recevable.Texte()),
            q(l.HorsEtablissement.Texte()), q(l.Sante.Texte()), q(l.Duree.Texte()), q(l.Matiere.Texte()),
            q(l.MotifOuCommentaire.Texte())};
}

void BM_RecapAbsRetEleves(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    ProcPatienterPendantMethode = [](const std::string&, const std::function<void()>& f) { f(); };
    std::vector<std::string> messages;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        if (boutons & mbOK) messages.push_back(t);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    const std::string pdf = bench::FichierPdfBanc("bench_imp_recap_absret.pdf");
    bench::InstallerImprimantePdf(pdf);
    bench::EcoleBanc e;
    // what each absence holds beside its reason, from the same draw
    const auto statuts = [](Absence& r, std::mt19937& alea) {
        const uint32_t d = alea();
        r.Recevable = uint8_t(d & 1);
        r.HorsEtablissement = uint8_t((d >> 1) % 5 == 0);
        r.CauseSante = uint8_t((d >> 4) % 4 == 0);
        r.Regle = uint8_t((d >> 7) % 3 == 0);
    };
    if (const char* refus = bench::PreparerAnneeImpressionBanc("bench_imp_recap_absret", e, "P", "RECAPIMP", 20261201, 20261101, statuts)) {
        etat.SkipWithError(refus);
        return;
    }
    // the whole year, every class listed by the pupil panel, the recap screen active
    VueDossierEleveAffichee = false;
    ChoixAffichageAbsRet = kRecapAbsencesEtRetards;
    VieScolaire.Semaines = {};
    for (int32_t w = 1; w <= 52; ++w) VieScolaire.Semaines.Ajouter(w);
    OngletCourant = 6;
    SelectionRessources.Genre = kVueRessourceClasses;
    const std::vector<uint32_t> classes = bench::ClassesNommeesBanc();
    SelectionRessources[kVueRessourceClasses].Definir(classes);
    ConstruireLignesPanelElevesSelection(classes);
    const size_t listes = ElevesListesImpRecapAbsRet().size();

    std::vector<double> programme, plancher;
    ResultatPassage dernier;
    int pagesPlancher = 0;
    for (auto _ : etat) {
        TFicheimpAbsenceRecapAbsRetListe f;
        f.show();
        f.QRVCLImprimante1->CocherRessourceTout(true);
        const auto t0 = HorlogeIRA::now();
        f.Imprimer(false);
        programme.push_back(MsIRA(t0, HorlogeIRA::now()));
        dernier = f.DernierPassage;
        if (dernier.Pages <= 0) {
            etat.SkipWithError("aucune page écrite");
            break;
        }
        std::vector<std::array<QString, 10>> textes;
        for (const LigneImpRecapAbsRet& l : f.Lignes()) textes.push_back(TextesIRA(l));
        const TQRVCLReport& r = f.QRVCLReport1;
        bench::PagePlancher page;
        page.Titre = win::ToQString(f.TitresPage[0]);
        page.LignesParPage = dernier.LignesParPage;
        page.HauteurLigne = r.HauteurLigne;
        page.HautCorps = r.TopMargin() + r.PageHeader()->HeightNative() + r.HauteurLigne;
        page.Gauche = r.LeftMargin();
        const double largeur = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
        for (double poids : {40, 12, 12, 16, 15, 10, 10, 10, 10, 10}) page.Largeurs.push_back(largeur * poids / 145);
        if (r.Font.Size() > 0) page.PixelsPolice = r.Font.Size() * 600 / 72;
        const QString fichier = QString::fromStdString(bench::FichierPdfBanc("bench_imp_recap_absret_plancher.pdf"));
        const auto t1 = HorlogeIRA::now();
        pagesPlancher = bench::EcrirePlancherPdf(fichier, page, uint32_t(textes.size()),
                                                 [&](uint32_t ligne, size_t c) { return textes[ligne - 1][c]; });
        plancher.push_back(MsIRA(t1, HorlogeIRA::now()));
        if (f.isVisible()) f.Close();
    }
    if (!messages.empty()) etat.SkipWithError(("message : " + messages.front()).c_str());
    const auto moyenne = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return v.empty() ? 0.0 : s / double(v.size());
    };
    etat.counters["eleves"] = double(listes);
    etat.counters["absences"] = UniteAbsences().Compter();
    etat.counters["retards"] = UniteRetards().Compter();
    etat.counters["lignes"] = double(dernier.Lignes);
    etat.counters["pages"] = dernier.Pages;
    etat.counters["pages_plancher"] = pagesPlancher;
    etat.counters["ms_programme"] = moyenne(programme);
    etat.counters["ms_plancher"] = moyenne(plancher);
    etat.counters["x_plancher"] = moyenne(plancher) > 0 ? moyenne(programme) / moyenne(plancher) : 0;
    ConstruireLignesPanelElevesSelection({});
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_RecapAbsRetEleves)->Unit(benchmark::kMillisecond)->Iterations(1);
