// The day table of absences and lateness of 1,000 pupils over the first trimester to PDF: a copy of
// the demonstration base grown to 35 classes and 1,000 pupils, every class given a weekly timetable,
// then 20,000 absences of varied length and flags and 5,000 lateness over the year. The table built
// over the trimester with every criterion at its default (every class, every reason), then measured
// once: the print command's work, from the table's request read through its getters and the pages'
// rows composed block by block and chunk by chunk to the PDF written, every cell by its routine.
// Beside it, the floor: a plain QPainter loop writing the same texts into a QPdfWriter, the same rows
// a page. Target: 30 s.
// Counters: pupils, day columns, rows, pages, milliseconds of the table's build, of the printout and
// of the floor, their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "AbsencesAnneeBanc.h"
#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "ImprimantePdf.h"
#include "PlancherPdf.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "dialogs/EtatVieScolaire.h"
#include "platform/windows/CodePages.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/ImpRecapTableauAbsRet.h"
#include "schoollife/recap/RecapTableau.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using HorlogeIRT = std::chrono::steady_clock;

double MsIRT(HorlogeIRT::time_point a, HorlogeIRT::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void BM_RecapTableauTrimestre(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    ProcPatienterPendantMethode = [](const std::string&, const std::function<void()>& f) { f(); };
    std::vector<std::string> messages;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        if (boutons & mbOK) messages.push_back(t);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    const std::string pdf = bench::FichierPdfBanc("bench_imp_recap_tableau.pdf");
    bench::InstallerImprimantePdf(pdf);
    bench::EcoleBanc e;
    // what each absence holds beside its reason, from the same draw
    const auto statuts = [](Absence& r, std::mt19937& alea) {
        const uint32_t d = alea();
        r.Recevable = uint8_t(d & 1);
        r.HorsEtablissement = uint8_t((d >> 1) % 5 == 0);
        r.CauseSante = uint8_t((d >> 4) % 4 == 0);
    };
    if (const char* refus = bench::PreparerAnneeImpressionBanc("bench_imp_recap_tableau", e, "T", "TABLEAU", 20261230, 20261231, statuts)) {
        etat.SkipWithError(refus);
        return;
    }
    // the first trimester, every criterion at its default, the receivable status shown in colours
    const CalendrierBase cal = LireCalendrier();
    VieScolaire.DateDebut = cal.PremierJour;
    VieScolaire.DateFin = cal.Bornes[0] - 1;
    CriteresRecapitulatifs().GenreStatut = kStatutRecevable;
    const auto c0 = HorlogeIRT::now();
    PreparerRecapTableauAbsRet(VieScolaire.DateDebut, VieScolaire.DateFin, CriteresRecapitulatifs());
    ConstruireRecapTableauAbsRet();
    const double construction = MsIRT(c0, HorlogeIRT::now());

    std::vector<double> programme, plancher;
    ResultatPassage dernier;
    int pagesPlancher = 0;
    for (auto _ : etat) {
        const auto t0 = HorlogeIRT::now();
        TFicheImpRecapTableauAbsRet f(DemandeImpressionRecapTableauEcran());
        f.show();
        f.Imprimer(false);
        programme.push_back(MsIRT(t0, HorlogeIRT::now()));
        dernier = f.DernierPassage;
        if (dernier.Pages <= 0) {
            etat.SkipWithError("aucune page écrite");
            break;
        }
        // the same rows again, their texts as the columns hold them
        std::vector<std::array<QString, kColonnesRecapTableau>> textes;
        RemplirLignesRecapTableau(f.Demande, dernier.LignesParPage, false, false, [&](const LigneImpRecapTableau& l) {
            std::array<QString, kColonnesRecapTableau> t;
            t[0] = win::ToQString(l.Texte1.Texte());
            t[1] = win::ToQString(l.Texte2.Texte());
            t[2] = win::ToQString(l.Texte3.Texte());
            for (size_t k = 0; k < size_t(kCellulesRecapTableau); ++k) {
                t[3 + 2 * k] = win::ToQString(l.Cellules1[k].Texte());
                t[4 + 2 * k] = win::ToQString(l.Cellules2[k].Texte());
            }
            textes.push_back(std::move(t));
        });
        const TQRVCLReport& r = f.QRVCLReport1;
        bench::PagePlancher page;
        page.Titre = win::ToQString(TraduireCle("EcnImpRecapTableauAbsRetTitrePage"));
        page.LignesParPage = dernier.LignesParPage;
        page.HauteurLigne = r.HauteurLigne;
        page.HautCorps = r.TopMargin() * 10 + r.HauteurLigne;
        page.Gauche = r.LeftMargin() * 10;
        const double largeur = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
        for (int k = 1; k <= kColonnesRecapTableau; ++k) page.Largeurs.push_back(largeur * (k == 1 ? 10.5 : k == 2 ? 8.5 : k == 3 ? 9 : 2.4) / 100);
        if (r.Font.Size() > 0) page.PixelsPolice = r.Font.Size() * 600 / 72;
        const QString fichier = QString::fromStdString(bench::FichierPdfBanc("bench_imp_recap_tableau_plancher.pdf"));
        const auto t1 = HorlogeIRT::now();
        pagesPlancher = bench::EcrirePlancherPdf(fichier, page, uint32_t(textes.size()),
                                                 [&](uint32_t ligne, size_t c) { return textes[ligne - 1][c]; });
        plancher.push_back(MsIRT(t1, HorlogeIRT::now()));
        if (f.isVisible()) f.Close();
    }
    if (!messages.empty()) etat.SkipWithError(("message : " + messages.front()).c_str());
    const auto moyenne = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return v.empty() ? 0.0 : s / double(v.size());
    };
    etat.counters["eleves"] = NombreLignesRecapTableau();
    etat.counters["jours"] = NombreColonnesRecapTableau();
    etat.counters["lignes"] = double(dernier.Lignes);
    etat.counters["lignes_par_page"] = double(dernier.LignesParPage);
    etat.counters["pages"] = dernier.Pages;
    etat.counters["pages_plancher"] = pagesPlancher;
    etat.counters["ms_construction"] = construction;
    etat.counters["ms_programme"] = moyenne(programme);
    etat.counters["ms_plancher"] = moyenne(plancher);
    etat.counters["x_plancher"] = moyenne(plancher) > 0 ? moyenne(programme) / moyenne(plancher) : 0;
    LibererTablesRecapTableau();
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_RecapTableauTrimestre)->Unit(benchmark::kMillisecond)->Iterations(1);
