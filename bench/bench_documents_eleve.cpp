// The batch of documents per pupil for 1,000 pupils into one PDF: a copy of the demonstration base
// grown to 35 classes and 1,000 pupils, each class given a weekly timetable, 20,000 absences and
// 5,000 lateness spread over the pupils and the year; each pupil given two school-life files in the
// year, each holding one of his absences or lateness. The pupils view's selection of every pupil,
// the pupil sheet, the school-life file and the absence recap ticked, no printer installed: one file
// chosen in the save box, then every pupil's documents written after the other into that one file.
// Measured once: the click on "Imprimer les documents cochés" to the file in place. Beside it, the
// floor: a plain QPainter loop writing the same texts (the sheets' cells, the files' rows and the
// recaps' rows) into a QPdfWriter.
// Target: 60 s.
// Counters: pupils, files, documents produced, rows of the floor, pages, milliseconds of the batch
// and of the floor, their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "AbsencesAnneeBanc.h"
#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "ImprimantePdf.h"
#include "PlancherPdf.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "printouts/documents/EcnImpDocumentsEleve.h"
#include "printouts/sheets/EcnImpRessourceEleveIdentVS.h"
#include "recordstore/Stockage.h"
#include "schoollife/pupil/ImpRecapAbsRetListe.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using HorlogeLot = std::chrono::steady_clock;

double MsLot(HorlogeLot::time_point a, HorlogeLot::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

int PagesPdf(const std::string& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    if (!p.waitForFinished(60000)) return 0;
    const std::string info = p.readAllStandardOutput().toStdString();
    const size_t i = info.find("Pages:");
    return i == std::string::npos ? 0 : std::atoi(info.c_str() + i + 6);
}

// Two files in the year for each pupil, each with one element, an absence of his or else a lateness,
// as the file screen files them; the number of files made, 0 when one was refused.
size_t AjouterDossiersBanc(const std::vector<uint32_t>& eleves, const bench::EcoleBanc& e) {
    uint32_t objet = 0;
    if (const std::vector<uint32_t> objets = bench::NumerosBanc(UniteObjetsDossier()); !objets.empty()) {
        objet = objets.front();
    } else {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter("INCIDENT");
        if (!ObjetDossierCreer(o)) return 0;
        objet = NumeroCourant(UniteObjetsDossier());
    }
    // each pupil's absences, then his lateness, in record order
    std::map<uint32_t, std::vector<std::pair<uint8_t, uint32_t>>> evenements;
    for (const uint32_t n : bench::NumerosBanc(UniteAbsences()))
        if (const auto a = LireEnregistrement<Absence>(n)) evenements[a->Eleve].push_back({kElementAbsence, n});
    for (const uint32_t n : bench::NumerosBanc(UniteRetards()))
        if (const auto r = LireEnregistrement<Retard>(n)) evenements[r->Eleve].push_back({kElementRetard, n});
    const double premier = ConvertirPlaceEnDate(e.premiere);
    size_t faits = 0;
    for (size_t i = 0; i < eleves.size(); ++i) {
        const std::vector<std::pair<uint8_t, uint32_t>>& siens = evenements[eleves[i]];
        for (size_t k = 0; k < 2; ++k) {
            Dossier d;
            DossierVider(d);
            d.Eleve = eleves[i];
            d.Objet = objet;
            d.Date = std::floor(premier) + double(30 + 100 * k + i % 60);
            d.Commentaire.Affecter("Dossier " + std::to_string(k + 1));
            if (!DossierCreer(d)) return 0;
            ++faits;
            if (k >= siens.size()) continue;
            ElementDossier el;
            ElementDossierVider(el);
            el.Dossier = NumeroCourant(UniteDossiers());
            el.Genre = siens[k].first;
            el.Enregistrement = siens[k].second;
            if (!ElementDossierCreer(el)) return 0;
        }
    }
    return faits;
}

void BM_DocumentsEleve(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    ProcPatienterPendantMethode = [](const std::string&, const std::function<void()>& f) { f(); };
    std::vector<std::string> messages;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        if (boutons & mbOK) messages.push_back(t);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    bench::EcoleBanc e;
    // what each absence holds beside its reason, from the same draw
    const auto statuts = [](Absence& r, std::mt19937& alea) {
        r.Recevable = uint8_t(alea() & 1);
    };
    if (const char* refus = bench::PreparerAnneeImpressionBanc("bench_documents_eleve", e, "L", "LOT", 20261231, 20261231, statuts)) {
        etat.SkipWithError(refus);
        return;
    }
    const size_t dossiers = AjouterDossiersBanc(e.eleves, e);
    if (dossiers != 2 * e.eleves.size()) {
        etat.SkipWithError("dossiers non créés");
        return;
    }
    // the bench runs below the administration: the rights of the documents it prints
    AdministrationEcrans.AutoriseAccesFicheEleve = [] { return true; };
    AdministrationEcrans.AutoriseAccesAbsencesEleve = [] { return true; };
    AdministrationEcrans.AutoriseAccesSuiviAdministratif = [] { return true; };
    // no printer: the batch writes its one PDF
    SystemeImprimante.Lister = [] { return std::vector<std::string>{}; };
    SystemeImprimante.ParDefaut = [] { return std::string(); };
    LibererVyxPrinter();
    const std::string pdf = bench::FichierPdfBanc("bench_documents_eleve.pdf");
    const std::vector<uint32_t> eleves = e.eleves;
    // the save box answered with the bench's file
    QTimer boite;
    QObject::connect(&boite, &QTimer::timeout, [&pdf] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = dynamic_cast<QFileDialog*>(w);
            if (!d || !d->isVisible()) continue;
            d->selectFile(QString::fromStdString(pdf));
            if (auto* nom = d->findChild<QLineEdit*>("fileNameEdit")) nom->setText(QString::fromStdString(pdf));
            static_cast<QDialog*>(d)->accept();
        }
    });
    boite.start(20);

    std::vector<double> programme, plancher;
    int32_t produits = 0;
    int pages = 0, pagesPlancher = 0;
    size_t lignesPlancher = 0;
    for (auto _ : etat) {
        std::remove(pdf.c_str());
        TFicheImpDocumentsEleve f(nullptr, [&eleves] {
            DemandeFicheEleve d;
            d.Selection = eleves;
            return d;
        });
        f.show();
        for (size_t i = 0; i < kNombreDocumentsEleve; ++i) {
            const uint16_t bit = DocumentsEleve()[i].Bit;
            const bool voulu = bit == kDocFiche || bit == kDocVieScolaire || bit == kDocRecapitulatifAbsence;
            if (f.CheckBox[i]->isVisible() && f.CheckBox[i]->isChecked() != voulu) f.CheckBox[i]->click();
        }
        const auto t0 = HorlogeLot::now();
        f.ButtonImprimerDocCoche->click();
        programme.push_back(MsLot(t0, HorlogeLot::now()));
        produits = f.Compteur;
        pages = PagesPdf(pdf);
        if (pages <= 0) {
            etat.SkipWithError("aucun PDF écrit");
            break;
        }
        // the floor: the same texts, the sheets' cells, the files' rows, then each pupil's recap rows,
        // pupil by pupil
        std::vector<std::array<QString, 5>> textes;
        const auto q = [](const std::string& s) { return win::ToQString(s); };
        const double maintenant = Maintenant();
        const CalendrierBase annee = LireCalendrier();
        ReglesDossierVS reglesVS;
        reglesVS.Options = OptionsImpDossierVS();
        reglesVS.LignesParPage = 60;
        reglesVS.Debut = reglesVS.DebutListes = annee.PremierJour;
        reglesVS.Fin = reglesVS.FinListes = annee.DernierJour;
        const TGardeVueDossiersVS vueDossiers;
        for (const uint32_t eleve : eleves) {
            TLignesFicheEleve fiche;
            AjouterFicheEleve(fiche, eleve, OptionsImpFicheEleve(), 60, maintenant);
            for (const LigneFicheEleve& l : fiche.Lignes)
                textes.push_back({q(l.ColA.Texte()), q(l.ColB.Texte()), q(l.ColC.Texte()), q(l.ColD.Texte()), q(l.ColE.Texte())});
            TLignesDossierVS dossiersVS;
            AjouterDossiersVS(dossiersVS, {eleve}, reglesVS);
            for (const LigneDossierVS& l : dossiersVS.Lignes)
                textes.push_back({q(l.Date.Texte()), q(l.Texte.Texte()), q(l.Genre.Texte()), q(l.RespAdministratif.Texte()),
                                  q(l.Commentaire.Texte())});
            std::vector<LigneImpRecapAbsRet> recap;
            ReglesImpRecapAbsRet regles;
            regles.LignesParPage = 60;
            AjouterLignesImpRecapAbsRet(recap, {eleve}, regles);
            for (const LigneImpRecapAbsRet& l : recap)
                textes.push_back({q(l.Texte.Texte()), q(l.Texte2.Texte()), q(l.Heures.Texte()), q(l.Duree.Texte()),
                                  q(l.MotifOuCommentaire.Texte())});
        }
        lignesPlancher = textes.size();
        bench::PagePlancher page;
        page.Titre = QStringLiteral("Tavelin");
        page.LignesParPage = 60;
        page.HauteurLigne = 42;
        page.HautCorps = 250;
        for (double l : {400, 300, 180, 420, 430}) page.Largeurs.push_back(l);
        const QString fichier = QString::fromStdString(bench::FichierPdfBanc("bench_documents_eleve_plancher.pdf"));
        const auto t1 = HorlogeLot::now();
        pagesPlancher = bench::EcrirePlancherPdf(fichier, page, uint32_t(textes.size()),
                                                 [&](uint32_t ligne, size_t c) { return textes[ligne - 1][c]; });
        plancher.push_back(MsLot(t1, HorlogeLot::now()));
    }
    boite.stop();
    if (!messages.empty()) etat.SkipWithError(("message : " + messages.front()).c_str());
    const auto moyenne = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return v.empty() ? 0.0 : s / double(v.size());
    };
    etat.counters["eleves"] = double(eleves.size());
    etat.counters["dossiers"] = double(dossiers);
    etat.counters["documents"] = produits;
    etat.counters["pages"] = pages;
    etat.counters["lignes_plancher"] = double(lignesPlancher);
    etat.counters["pages_plancher"] = pagesPlancher;
    etat.counters["ms_lot"] = moyenne(programme);
    etat.counters["ms_plancher"] = moyenne(plancher);
    etat.counters["x_plancher"] = moyenne(plancher) > 0 ? moyenne(programme) / moyenne(plancher) : 0;
    ReinitialiserSystemeImprimante();
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_DocumentsEleve)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
