// Le rapport des impressions en tableau : mise en page, pages, aper√ßu et impression.
#include "print/engine/VclQrReport.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "basefile/EnteteBase.h"
#include "controls/Traduction.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/SortiePdf.h"

namespace tvl {

// Lays out a table report, builds its pages and sends them to preview, paper or PDF. PreparerPages
// runs first: it measures the body through CalculerMiseEnPage, derives the page count from
// LignesParPage, creates one band per page and, on request, fits the columns to their texts.
// LancerImpression then chooses the output and checks the printer. The remaining methods give the
// bands their limits in printer units and draw images within them. Page 0 stands for the measuring
// pass; real pages are numbered from 1.
bool ConfirmerGrandeImpression(int32_t nombrePages) {
    // l'option et son nombre de pages, rÈglages de la base
    const auto& s = Entete.Supplementaires;
    // The comparison is strict: with a threshold of 50, a job of 50 pages goes through without a
    // question and one of 51 asks for confirmation.
    return s[4] != 0 && static_cast<int64_t>(s[5]) < nombrePages;
}

namespace {

// Les textes du moteur, dans la langue de l'utilisateur.
void RenseignerTextesMoteur() {
    report::EngineTexts& t = report::Texts();
    // An empty translation leaves the engine's own text in place, so no button or title becomes
    // blank.
    const auto mettre = [](std::string& champ, const char* cle) {
        const std::string texte = TraduireCle(cle);
        if (!texte.empty()) champ = texte;
    };
    mettre(t.PreviewTitle, "VclQrApercuTitre");
    mettre(t.Page, "VclQrApercuPage");
    mettre(t.Of, "VclQrApercuSur");
    mettre(t.Printing, "VclQrImpressionEnCours");
    mettre(t.Cancel, "VclQrAnnuler");
    mettre(t.Print, "VclQrImprimer");
    mettre(t.SavePdf, "VclQrEnregistrerPdf");
    mettre(t.Close, "VclQrFermer");
    mettre(t.First, "VclQrPremierePage");
    mettre(t.Previous, "VclQrPagePrecedente");
    mettre(t.Next, "VclQrPageSuivante");
    mettre(t.Last, "VclQrDernierePage");
    mettre(t.ZoomIn, "VclQrAgrandir");
    mettre(t.ZoomOut, "VclQrReduire");
    mettre(t.FitPage, "VclQrPageEntiere");
    mettre(t.FitWidth, "VclQrLargeurPage");
}

// La petite taille des libell√©s d'en-t√™te.
int32_t PetiteTaille(int32_t f) {
    // One point below the base size, held between 1 and 8: 12 gives 8, 9 gives 8, 5 gives 4, and 1
    // or less gives 1.
    if (f > 9) return 8;
    if (f > 1) return f - 1;
    return 1;
}

template <class T>
std::unique_ptr<T> NouveauLibelle(report::Band* bande, const std::string& police, int32_t taille, vcl::TFontStyles style) {
    // The label is attached to the band, but the returned pointer owns it. The caller has to keep
    // it as long as the band is to show it.
    auto l = std::make_unique<T>(bande);
    vcl::TFont f;
    f.SetName(police);
    f.SetSize(taille);
    f.SetStyle(style);
    l->SetFont(f);
    return l;
}

// Three points below the base up to 9, then a fixed 8: 9 gives 6, 10 gives 8, and 3 or less gives
// 1.
int32_t TailleMention(int32_t f) {
    if (f > 9) return 8;
    if (f > 3) return f - 3;
    return 1;
}

} // namespace

TQRVCLReport::TQRVCLReport() {
    RenseignerTextesMoteur();
    ReportUnits = report::Units::MM;
    Font.SetName("Arial");
    // A negative height is, by VCL convention, the height of the characters without internal
    // leading; at 96 pixels per inch, -11 corresponds to 8 points.
    Font.SetHeight(-11);
    BeforePrint = [this] { SurAvantImpression(); };
    SavePdf = [this](report::Report&) { return EnregistrerRapportPdf(*this, TitreTravail()); };
    OnStartPage = [this] { SurDebutPage(); };
}

TQRVCLReport::~TQRVCLReport() { LibererPages(); }

// ---- Mise en page -----------------------------------------------------------------------------

void TQRVCLReport::CreerEnteteEtPied() {
    // The labels of an earlier layout are released first, and the seven are then created whatever
    // the options. A disabled one has no text, but its height can still be used in the
    // calculations below.
    LibererLibelles();
    const int32_t f = Font.Size() + ProportionFontBande;
    const int32_t petite = PetiteTaille(f);
    double h = 0;

    // 1. Le titre, coup√© tant qu'il d√©borde de la largeur entre les marges.
    LibelleTitre = NouveauLibelle<report::Label>(PageHeader(), Font.Name(), f + 2, vcl::fsBold);
    LibelleTitre->AlignToBand = true;
    LibelleTitre->Align = report::Alignment::Center;
    if (ImprimeEnteteDePage) {
        LibelleTitre->SetCaption(TitrePage);
        h = 1.5 * LibelleTitre->Height();
        const double largeurZone = PageWidth() - LeftMargin() - RightMargin();
        std::string texte = TitrePage;
        // Takes one character at a time off the end and shows the rest followed by a dot:
        // "Factures" becomes "Facture.", then "Factur.". The dot is not part of texte, so dots do
        // not pile up. The test for an empty text ends the loop on a page too narrow for anything.
        while (LibelleTitre->ScreenWidth() * 0.267 > largeurZone && !texte.empty()) {
            texte.pop_back();
            LibelleTitre->SetCaption(texte + ".");
        }
    }

    // 2. La date et le num√©ro de page.
    ExpressionDatePage = NouveauLibelle<report::ExpressionLabel>(PageHeader(), Font.Name(), petite, 0);
    ExpressionDatePage->SetTop(0);
    ExpressionDatePage->AlignToBand = true;
    ExpressionDatePage->Align = report::Alignment::RightJustify;
    if (ImprimeDate && ImprimeNumeroPage) ExpressionDatePage->SetExpression("DATE+' '+TIME+'  Page : '+PAGENUMBER");
    else if (ImprimeDate) ExpressionDatePage->SetExpression("DATE+' '+TIME");
    else if (ImprimeNumeroPage) ExpressionDatePage->SetExpression("'  Page : '+PAGENUMBER");
    // Date, establishment and base name share one line at the top of the band. The first of them
    // that is enabled adds its height, and the conditions on the next two prevent the line from
    // being counted again.
    if (ImprimeDate || ImprimeNumeroPage) h += ExpressionDatePage->Height();

    // 3. L'√©tablissement.
    LibelleEtablissement = NouveauLibelle<report::Label>(PageHeader(), Font.Name(), petite, 0);
    LibelleEtablissement->SetTop(0);
    LibelleEtablissement->Align = report::Alignment::LeftJustify;
    if (ImprimeEtablissement) {
        LibelleEtablissement->SetCaption(NomEtablissement);
        if (!ImprimeDate && !ImprimeNumeroPage) h += LibelleEtablissement->Height();
    }

    // 4. Le nom de la base.
    LibelleNomBase = NouveauLibelle<report::Label>(PageHeader(), Font.Name(), petite, 0);
    LibelleNomBase->SetTop(0);
    LibelleNomBase->AlignToBand = true;
    LibelleNomBase->Align = report::Alignment::Center;
    if (ImprimeNomBaseEnTete) {
        LibelleNomBase->SetCaption(NomBase);
        if (!ImprimeDate && !ImprimeNumeroPage && !ImprimeEtablissement) h += LibelleNomBase->Height();
    }

    // 5. Le sous-titre.
    LibelleSousTitre = NouveauLibelle<report::Label>(PageHeader(), Font.Name(), f + 1, vcl::fsBold | vcl::fsItalic);
    LibelleSousTitre->AlignToBand = true;
    LibelleSousTitre->Align = report::Alignment::LeftJustify;
    LibelleSousTitre->SetCaption(SousTitre);
    if (ImprimeEnteteDePage) h += 1.5 * LibelleSousTitre->Height();

    // 6. La bande d'en-t√™te.
    PageHeader()->SetHeight(h);
    // With a title 8 high, a small line of 4 and a subtitle of 6, h is 12 + 4 + 9 = 25. The title
    // is centred at 8.5, the subtitle starts at 19, and the band then grows by half a subtitle to
    // 28. Both positions use h before that growth.
    LibelleTitre->SetTop(h / 2 - LibelleTitre->Height() / 2);
    LibelleSousTitre->SetTop(h - LibelleSousTitre->Height());
    PageHeader()->SetHeight(h + LibelleSousTitre->Height() / 2);

    // 7. Le pied.
    double hauteurPied = 0;
    LibellePied = NouveauLibelle<report::Label>(PageFooter(), Font.Name(), f, vcl::fsBold);
    LibellePied->SetTop(0);
    if (ImprimePiedDePage) {
        LibellePied->SetCaption(TextePied);
        hauteurPied = LibellePied->Height();
    }
    LibelleMention = NouveauLibelle<report::Label>(PageFooter(), Font.Name(), TailleMention(f), 0);
    LibelleMention->AlignToBand = true;
    LibelleMention->Align = report::Alignment::RightJustify;
    if (ImprimeCopyRight) {
        // Clock, when set, replaces the system date, which makes the printed year reproducible.
        const int annee = (Clock ? Clock() : QDateTime::currentDateTime()).date().year();
        LibelleMention->SetCaption(TraduireCle("VclQrReportMention") + " " + std::to_string(annee));
        // The mention gives the footer its height only when there is no footer text; otherwise the
        // height of that text is kept.
        if (!ImprimePiedDePage) hauteurPied = LibelleMention->Height();
    }
    PageFooter()->SetHeight(hauteurPied);
    LibellePied->SetTop(LibellePied->Height());
    LibelleMention->SetTop(ImprimePiedDePage ? 1.5 * LibellePied->Height() : LibellePied->Height());
}

void TQRVCLReport::LibererLibelles() {
    LibelleTitre.reset();
    ExpressionDatePage.reset();
    LibelleEtablissement.reset();
    LibelleNomBase.reset();
    LibelleSousTitre.reset();
    LibellePied.reset();
    LibelleMention.reset();
}

void TQRVCLReport::CalculerMiseEnPage() {
    EnMesure = true;
    // The header and footer must exist before the body is computed, since their heights are
    // subtracted from the page. For a page of 297 with margins of 10, a header of 28 and a footer
    // of 5, the body is 244.
    CreerEnteteEtPied();
    HauteurCorps = PageLength() - TopMargin() - PageHeader()->Height() - BottomMargin() - PageFooter()->Height();
    LargeurCorps = PageWidth() - LeftMargin() - RightMargin();
    if (HauteurCorps > 0 && LargeurCorps > 0) {
        // Une bande de mesure, comme la page 0, pass√©e √† la pr√©paration √† blanc du moteur.
        std::vector<std::unique_ptr<TPageRapport>> pagesMesure;
        pagesMesure.push_back(std::make_unique<TPageRapport>());
        TPageRapport& page = *pagesMesure.back();
        page.Porteuse = Detail();
        page.Bande = std::make_unique<TQRVCLBande>(page.Porteuse, this);
        page.Bande->SetHeight(HauteurCorps);
        // Page 0 tells the callback that it is defining columns for the measurement and not for a
        // page to be printed.
        PageEnCours = 0;
        if (OnDefinirColonne) {
            TQRVCLBande* bande = page.Bande.get();
            OnDefinirColonne(*this, bande);
        }
        Prepare();
        // The measuring band is destroyed before the real pages are created, because it sits on
        // the same Detail band as the first of them.
        pagesMesure.clear();
    }
    if (LibererLibellesApresMesure) LibererLibelles();
    EnMesure = false;
}

void TQRVCLReport::Message(const char* cle) {
    AfficherMessage(true, TraduireCle(cle), TraduireCle("VclQrReportImpressionImpossible"), gmInformation, mbOK);
}

bool TQRVCLReport::PreparerPages(uint32_t nombreLignes, bool recalculer) {
    NombrePages = 0;
    // Mode 2 runs silently: no progress window, and the failures below return false without a
    // message.
    if (ModeImpression == 2) ShowProgress = false;
    if (nombreLignes == 0) {
        if (ModeImpression != 2) Message("VclQrReportAucuneDonneeAImprimer");
        return false;
    }
    if (recalculer) {
        // The flag keeps the header and footer labels alive after the measurement, because the
        // pages about to be printed use them. It returns to true at once, so a measurement made on
        // its own cleans up after itself.
        LibererLibellesApresMesure = false;
        CalculerMiseEnPage();
        LibererLibellesApresMesure = true;
    }
    // Tested before the division below, which would otherwise divide by zero when not a single
    // line fits on a page.
    if (LignesParPage == 0 || HauteurCorps <= 0) {
        if (ModeImpression != 2) Message("VclQrReportEspaceImpressionInsuffisant");
        LibererPages();
        return false;
    }
    // Les pages d'une pr√©paration pr√©c√©dente laisseraient leurs bandes porteuses, et des pages blanches.
    LibererBandes();
    // Division rounded up: 101 lines at 25 per page give 4 full pages and one more for the last
    // line. Testing the remainder avoids adding to nombreLignes, which could overflow for a very
    // large count.
    NombrePages = static_cast<int32_t>(nombreLignes / LignesParPage + (nombreLignes % LignesParPage ? 1 : 0));
    for (uint32_t i = 0; i < static_cast<uint32_t>(NombrePages); ++i) {
        // Set before CreerPage, which calls OnDefinirColonne, so the callback can read the number
        // of the page it is filling.
        PageEnCours = i + 1;
        CreerPage(i);
    }
    PageEnCours = 0;
    LignesImprimees = 0;
    NombreLignes = nombreLignes;
    // Checked only now because the columns are defined by the callback during the creation of the
    // pages. Without a column the pages just built are released.
    if (NombreColonnesAjoutees > 0) {
        if (AjusterColonnesAuTexte) AjusterColonnes();
        return true;
    }
    if (ModeImpression != 2) Message("VclQrReportAucuneColonnesSelectionnee");
    LibererPages();
    return false;
}

// Fits the widths l to the page using the widths b that the texts need, in the same unit, and
// returns how many columns remain. In order of preference, it leaves everything as is, widens the
// columns that are too small, takes the space from those wider than their text, or drops columns
// from the end. l is shortened to the number returned.
int32_t RepartirLargeursColonnes(std::vector<double>& l, const std::vector<double>& b, double page) {
    const size_t n = l.size();
    std::vector<double> besoin(n), cible(n);
    double somme = 0, manque = 0, total = 0, reste = 0;
    for (size_t i = 0; i < n; ++i) {
        // A need may not exceed a third of the page unless the column is already wider, so one
        // long text cannot take the whole line. A missing or zero need counts as the present
        // width.
        besoin[i] = i < b.size() && b[i] > 0 ? std::min(b[i], std::max(l[i], page / 3)) : l[i];
        cible[i] = std::max(l[i], besoin[i]);
        somme += l[i];
        manque += cible[i] - l[i];
        total += cible[i];
        reste += cible[i] - besoin[i];
    }
    // Half a unit of tolerance keeps rounding residue from triggering a new distribution.
    if (manque < 0.5 && somme <= page + 0.5) return int32_t(n);
    const double trop = total - page;
    if (trop <= 0) {
        l = cible;
        return int32_t(n);
    }
    if (reste >= trop) {
        // Each column gives up a share of its slack. With a page of 300, widths 200, 50, 50 and
        // needs 60, 90, 50, the targets are 200, 90, 50: 40 too many for a slack of 140. The first
        // column falls to 160 and the total is 300.
        for (size_t i = 0; i < n; ++i) l[i] = cible[i] - (cible[i] - besoin[i]) * trop / reste;
        return int32_t(n);
    }
    // les colonnes qui tiennent entiËres, la premiËre au moins (coupÈe ‡ la page s'il le faut) ; la
    // place qui reste va ‡ celles-ci, en proportion de ce qu'elles demandent
    double x = 0;
    size_t gardees = 0;
    // On a page of 300, three columns that need 120 each stop at two, since the third would reach
    // 360. The 60 left over are shared in proportion, giving 150 each. The first column is
    // accepted without the test, so at least one remains.
    while (gardees < n && (gardees == 0 || x + besoin[gardees] <= page + 0.5)) {
        l[gardees] = std::min(besoin[gardees], page - x);
        x += l[gardees];
        ++gardees;
    }
    l.resize(gardees);
    if (x > 0 && x < page)
        for (double& v : l) v += (page - x) * v / x;
    return int32_t(gardees);
}

void TQRVCLReport::AjusterColonnes() {
    size_t n = 0;
    // The pages may hold different numbers of columns, so the vector is sized for the largest.
    for (const auto& p : Pages) n = std::max(n, size_t(p->Bande->NombreColonnes));
    if (n == 0) return;
    std::vector<double> besoins(n, 0.0);
    // The bands share one vector during the dry pass, so a column's need covers all the pages and
    // its width does not vary from page to page. They receive nullptr afterwards because the
    // vector is local to this method.
    for (const auto& p : Pages) p->Bande->MesurerTextes(&besoins);
    Prepare();
    for (const auto& p : Pages) p->Bande->MesurerTextes(nullptr);
    // The dry pass may have advanced the line counter, and the real output has to start from the
    // first line.
    LignesImprimees = 0;
    for (const auto& p : Pages) {
        TQRVCLBande& bande = *p->Bande;
        std::vector<double> largeurs;
        for (const auto& c : bande.Colonnes) largeurs.push_back(c->Largeur);
        // LargeurCorps is in millimetres and the column widths in tenths, hence the factor 10.
        const int32_t gardees = RepartirLargeursColonnes(largeurs, besoins, LargeurCorps * 10);
        // The surplus columns are removed before the widths are copied, so the indexes of the two
        // lists match.
        bande.GarderColonnes(gardees);
        for (size_t i = 0; i < largeurs.size() && i < bande.Colonnes.size(); ++i) bande.Colonnes[i]->Largeur = largeurs[i];
    }
}

// Pages must be created in increasing order: the first uses the Detail band, and each later one
// hangs from the band of the page before it, with a forced page break.
void TQRVCLReport::CreerPage(uint32_t i) {
    auto page = std::make_unique<TPageRapport>();
    if (i == 0) {
        page->Porteuse = Detail();
    } else {
        report::Band* precedente = Pages[i - 1]->Porteuse;
        precedente->SetHasChild(true);
        page->Porteuse = precedente->ChildBand();
        page->Porteuse->ForceNewPage = true;
    }
    page->Bande = std::make_unique<TQRVCLBande>(page->Porteuse, this);
    page->Bande->SetHeight(HauteurCorps);
    TQRVCLBande* bande = page->Bande.get();
    // The page joins the list before the callback runs, so code called from there finds it in
    // Pages. The raw pointer taken above stays valid, since moving the owner does not move the
    // band.
    Pages.push_back(std::move(page));
    if (OnDefinirColonne) OnDefinirColonne(*this, bande);
}

// Returns true only for output that was produced or added to the batch. A preview, a refusal by
// the user and a printer problem all return false.
bool TQRVCLReport::LancerImpression(bool apercu, bool confirmer) {
    // un document ecrit en PDF ne prend ni papier ni imprimante : ni confirmation ni test
    if (VersPdf && !apercu) return EnregistrerRapportPdf(*this, TitreTravail());
    // le lot d'un passage en PDF prend les pages a la suite des documents d'avant
    if (!apercu && VyxPrinter().LotPdfOuvert()) return VyxPrinter().AjouterAuLot(*this);
    if (confirmer) {
        std::string texte = TraduireCle("VclQrReport_RS_MsgInfos");
        // Le nombre remplace %d sans passer le texte traduit comme format.
        const size_t p = texte.find("%d");
        if (p != std::string::npos) texte.replace(p, 2, std::to_string(NombrePages));
        if (AfficherMessage(true, texte, TraduireCle("VclQrReport_RS_Attention"), gmConfirmation, mbOui | mbNon) != vcl::mrYes)
            return false;
    }
    if (apercu) {
        Preview();
        return false;
    }
    // sur papier seulement, il faut une imprimante ; l'aperÁu s'en passe. La feuille PDF sans
    // fichier qui tient lieu d'imprimante ne sert qu'‡ mesurer.
    const QPrinter* cible = ChosenPrinter();
    // A PDF printer without a file name has nowhere to write. One with a file name is a real
    // destination and passes this test.
    const bool feuille = cible && cible->outputFormat() == QPrinter::PdfFormat && cible->outputFileName().isEmpty();
    if (feuille || (!cible && !VyxPrinter().ImprimanteDisponible())) {
        AnnoncerAucuneImprimante();
        return false;
    }
    // une imprimante partie ou qui refuse le document : la fiche reste ouverte avec ses reglages
    std::string nom = cible ? vcl::QStringToAnsi(cible->printerName()) : std::string();
    // The state is requested for the default printer or for a physical device. A PDF file has no
    // state to ask for and goes straight to Print.
    if (!cible || VyxPrinter().EstPeripherique(cible)) {
        const TEtatImprimante etat = VyxPrinter().EtatImprimanteChoisie(nom);
        if (etat != TEtatImprimante::Prete) {
            AnnoncerImprimanteIndisponible(nom, etat == TEtatImprimante::Refus);
            return false;
        }
    }
    const bool imprime = Print();
    // When the user cancels, nothing is announced; any other failure of Print is reported as a
    // refusal by the printer.
    if (!imprime && !PrintCancelled()) AnnoncerImprimanteIndisponible(nom, true);
    return imprime;
}

void TQRVCLReport::LibererPages() {
    LibererLibelles();
    LibererBandes();
}

void TQRVCLReport::LibererBandes() {
    // Goes from the last page to the first, because each carrier band is the child of the one
    // before it. When a band gives up its child, the page band placed on that child has already
    // been destroyed.
    for (size_t i = Pages.size(); i-- > 0;) {
        if (Pages[i]->Porteuse) Pages[i]->Porteuse->SetHasChild(false);
        Pages[i]->Bande.reset();
    }
    Pages.clear();
}

void TQRVCLReport::SurAvantImpression() { LignesImprimees = 0; }

void TQRVCLReport::SurDebutPage() {
    report::ReportPrinter* p = QRPrinter();
    if (!p) return;
    vcl::TCanvas& c = p->Canvas;
    c.Brush.Style = vcl::TBrushStyle::bsSolid;
    c.Brush.Color = vcl::clWhite;
    // Fills the area between the margins with white at the start of each page; the margins
    // themselves are not painted.
    c.FillRect(vcl::Rect(DonnerGaucheZone(), DonnerHautZone(), DonnerDroiteZone(), DonnerBasZone()));
}

// ---- Zone imprimable --------------------------------------------------------------------------

const report::ReportPrinter& TQRVCLReport::Imprimante() const {
    // Without a current printer, the conversions use a default one, so the limits can still be
    // computed. It is constant and shared by the reports.
    static const report::ReportPrinter virtuelle;
    return QRPrinter() ? *QRPrinter() : virtuelle;
}

int32_t TQRVCLReport::DonnerGaucheZone() const { return Imprimante().XPos(ToNative(LeftMargin())); }
int32_t TQRVCLReport::DonnerDroiteZone() const {
    // The right edge is the position of the page's edge minus the length of the margin, hence XPos
    // for the first and XSize for the second. The bottom edge is built in the same way.
    return Imprimante().XPos(ToNative(PageWidth())) - Imprimante().XSize(ToNative(RightMargin()));
}
int32_t TQRVCLReport::DonnerHautZone() const { return Imprimante().YPos(ToNative(TopMargin())); }
int32_t TQRVCLReport::DonnerBasZone() const {
    return Imprimante().YPos(ToNative(PageLength())) - Imprimante().YSize(ToNative(BottomMargin()));
}
int32_t TQRVCLReport::DonnerHautCorps() const {
    return Imprimante().YPos(ToNative(TopMargin())) + Imprimante().YSize(PageHeader()->HeightNative());
}
int32_t TQRVCLReport::DonnerBasLignesFixes() const {
    return Imprimante().YSize(HauteurLigne * LignesFixes) + DonnerHautCorps();
}
int32_t TQRVCLReport::DonnerBasCorps() const {
    // Starts from the bottom of the page and removes the margin, the footer and a further
    // YSize(10), which keeps the last line off the footer.
    const report::ReportPrinter& p = Imprimante();
    return p.YPos(ToNative(PageLength())) - p.YSize(ToNative(BottomMargin())) - p.YSize(PageFooter()->HeightNative()) -
           p.YSize(10);
}

// ---- Images -----------------------------------------------------------------------------------

void TQRVCLReport::DessinerImage(vcl::TCanvas& canvas, const vcl::TRect& rect, const vcl::TGraphic* image,
                                 vcl::TColor couleurFond) const {
    if (!image || image->Empty()) return;
    // clNone means that no background was chosen; the current brush colour is then used.
    const vcl::TColor fond = couleurFond == vcl::clNone ? canvas.Brush.Color : couleurFond;
    QImage travail(image->Width(), image->Height(), QImage::Format_ARGB32);
    // The background is painted first, so the transparent parts of the image show it and the
    // result is opaque.
    travail.fill(vcl::ToQColor(fond));
    {
        QPainter p(&travail);
        const auto* bitmap = dynamic_cast<const vcl::TBitmap*>(image);
        p.drawImage(0, 0, bitmap && bitmap->Transparent ? bitmap->Masked() : image->Image());
    }
    if (!Couleur) {
        // Impression en noir et blanc : chaque pixel devient son gris.
        for (int y = 0; y < travail.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(travail.scanLine(y));
            for (int x = 0; x < travail.width(); ++x) {
                const QRgb c = ligne[x];
                // The weights add up to 1, so the grey stays between 0 and 255 and white remains
                // white; pure green gives 150. The background has already been merged, so it turns
                // grey as well.
                const int g = static_cast<int>(std::lround(0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c)));
                ligne[x] = qRgb(g, g, g);
            }
        }
    }
    canvas.StretchDraw(rect, travail);
}

void TQRVCLReport::AjusterRectImage(const vcl::TCanvas& canvas, vcl::TRect& rect, const vcl::TGraphic* image) const {
    if (!image || image->Empty()) return;
    // Brings the image from printer pixels to canvas pixels: at 96 per inch for a printer of 600,
    // an image 1200 wide takes 192. An unknown resolution keeps the image's own size.
    const double k = ResolutionImprimante > 0 ? static_cast<double>(canvas.Font.PixelsPerInch()) / ResolutionImprimante : 1.0;
    const int32_t wi = static_cast<int32_t>(std::lround(image->Width() * k));
    const int32_t hi = static_cast<int32_t>(std::lround(image->Height() * k));
    int32_t w = 0, h = 0;
    CalculerTailleProportionnelle(rect.Width(), rect.Height(), wi, hi, w, h);
    if (w < rect.Width()) {
        // The margin is the same on both sides, so an odd remainder leaves the rectangle one pixel
        // larger than the image: 101 for an image of 50 gives margins of 25 and a width of 51.
        const int32_t d = (rect.Width() - w) / 2;
        rect.Left += d;
        rect.Right -= d;
    }
    if (h < rect.Height()) {
        const int32_t d = (rect.Height() - h) / 2;
        rect.Top += d;
        rect.Bottom -= d;
    }
}

void TQRVCLReport::CalculerTailleProportionnelle(int32_t largeur, int32_t hauteur, int32_t largeurImage,
                                                 int32_t hauteurImage, int32_t& largeurSortie, int32_t& hauteurSortie) {
    if (largeurImage <= 0 || hauteurImage <= 0) {
        largeurSortie = hauteurSortie = 0;
        return;
    }
    // Each product stands for one limit: the width, the height, and the image's own size, so an
    // image is never enlarged. In a 200 x 100 area, an image of 400 x 100 gives 20000 and comes
    // out at 200 x 50; one of 50 x 50 keeps its size. The products are made in 64 bits because two
    // 32-bit sizes can overflow.
    const int64_t m = std::min({static_cast<int64_t>(largeur) * hauteurImage, static_cast<int64_t>(hauteur) * largeurImage,
                                static_cast<int64_t>(largeurImage) * hauteurImage});
    largeurSortie = static_cast<int32_t>(m / hauteurImage);
    hauteurSortie = static_cast<int32_t>(m / largeurImage);
}

void TQRVCLReport::ReduireRectCarreCentre(vcl::TRect& rect, double proportion) {
    // The side comes from the smaller dimension. For 100 x 60 and a proportion of 0.8 it is 48, so
    // the left edge moves by 26 and the top by 6. The opposite edges are then set from the new
    // ones, which keeps the side exact when the remainder is odd.
    const int32_t cote = std::min(static_cast<int32_t>(std::lround(proportion * rect.Height())),
                                  static_cast<int32_t>(std::lround(proportion * rect.Width())));
    if (cote < rect.Width()) {
        rect.Left += (rect.Width() - cote) / 2;
        rect.Right = rect.Left + cote;
    }
    if (cote < rect.Height()) {
        rect.Top += (rect.Height() - cote) / 2;
        rect.Bottom = rect.Top + cote;
    }
}

} // namespace tvl
