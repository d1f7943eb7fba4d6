/*
 * Prints the sent-SMS rows handed over in a request that stays constant for the life of the form.
 * Imprimer starts a run and passes a filling function, which copies the request's rows into
 * lignes_ and, for a whole printout, adds the total; QRVCLReport1Lire then moves through those
 * rows and Dessiner draws the current one, one cell per call. A row's kind, its Genre, decides its
 * colours, which columns it fills and whether it draws at all. The grey state gris_ is shared
 * between Imprimer and Dessiner and lasts for a single run.
 */
#include "communication/sms/ImpSMSEnvoyes.h"

#include <QRadioButton>
#include <array>
#include <string>
#include <utility>

#include "controls/VCLEdit.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

TFicheImpSMSEnvoyes* FicheImpSMSEnvoyesOuverte = nullptr;

namespace {

constexpr const char* kOptionsImpSMSEnvoyes = "impSMSEnvoyes";
constexpr uint8_t kQuatreBordsImpSMS = bcGauche | bcDroite | bcHaut | bcBas;
// TColor holds blue, green and red from the high byte down, as the pure red 0x0000FF below shows;
// 0x804000 is therefore a dark blue, not a brown.
constexpr TColor kFondMoisImpSMS = 0x804000, kFondGroupeImpSMS = 0xBBBF80, kFondDestinataireImpSMS = 0xFFFFC1, kVertMonnaieImpSMS = 0xC0DCC0;
constexpr TColor kRougeErreurImpSMS = 0x0000FF;

// The columns by what they show: date, class, name, type or text, recipient, state, number, cost.
enum ColonneImpSMS : int { kColSMSDate = 1, kColSMSClasse, kColSMSNom, kColSMSType, kColSMSDestinataire, kColSMSEtat, kColSMSNombre, kColSMSCout };
// Shares of the printable width, in the order of the enum, adding up to 1. Without the number
// column the seven others take 0.96 of it, so the table ends a little short of the right margin.
constexpr std::array<double, 8> kPartsColonnesImpSMS = {0.10, 0.10, 0.15, 0.20, 0.21, 0.10, 0.04, 0.10};
constexpr std::array<const char*, 8> kTitresColonnesImpSMS = {"EcnImpSMSEnvoyesDateEnvoi",     "TvlClasse",
                                                        "TvlEleve",                      "EcnImpSMSEnvoyesSMSTypeDebutTexte",
                                                        "EcnImpSMSEnvoyesDestinataire",  "EcnImpSMSEnvoyesEtat",
                                                        "EcnImpSMSEnvoyesNombreAbrev",   "EcnImpSMSEnvoyesCout"};

// Turns a row of the request into the fixed-layout record kept in lignes_; a field added to both
// structures must be copied here or it never reaches the paper.
void CopierLigneImpSMS(LigneImpSMSEnvoyes& l, const LigneSMSAImprimer& s) {
    l.Genre = s.Genre;
    l.Envoi = s.Envoi;
    l.Classe.Affecter(s.Classe);
    l.Nom.Affecter(s.Nom);
    l.Type.Affecter(s.Type);
    l.Destinataire.Affecter(s.Destinataire);
    l.Etat.Affecter(s.Etat);
    l.Erreur = s.Erreur ? 1 : 0;
    l.Nombre = s.Nombre;
    l.Cout = s.Cout;
}

} // namespace

std::string TexteCumulMois(double date) {
    return TraduireCle("EcnSMSEnvoyesCumulDuMois") + " " + FormaterDateHeure("mmmm", date) + " " + FormaterDateHeure("yyyy", date);
}

// The byte 0x80 is the euro sign in Windows-1252, not in UTF-8, so the result must be handled as
// text of that code page. A cost of 12.5 gives "12,500" followed by a space and the sign.
std::string TexteCoutSMS(double cout) { return FormaterNombre(cout, 3, ',') + " \x80"; }

// The default branch serves the single SMS and also the total, whose plain white cells end up
// under the box Dessiner draws with its own fill.
CouleursLigneSMS CouleurLigneSMS(int32_t genre, bool gris) {
    switch (genre) {
    case kImpSMSMois: return {clWhite, gris ? clGray : kFondMoisImpSMS, true};
    case kImpSMSGroupe: return {clBlack, gris ? clSilver : kFondGroupeImpSMS, true};
    case kImpSMSDestinataire: return {clBlack, gris ? clBtnFace : kFondDestinataireImpSMS, true};
    default: return {clBlack, clWhite, false};
    }
}

TFicheImpSMSEnvoyes::TFicheImpSMSEnvoyes(DemandeImpSMSEnvoyes demande, QWidget* owner) : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpSMSEnvoyes");
    QRVCLReport1.CoeffHauteurLigne = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);
    // The member is tested because the parameter has been moved from. An empty page does not stop
    // the construction: the message is left in Erreur for whoever creates the form.
    if (Demande.Visibles.empty()) Erreur = TraduireCle("EcnImpSMSEnvoyesAucunSMSSurPeriode");
    FicheImpSMSEnvoyesOuverte = this;
}

TFicheImpSMSEnvoyes::~TFicheImpSMSEnvoyes() {
    // If another form has been created since, the pointer designates that one and must not be
    // cleared.
    if (FicheImpSMSEnvoyesOuverte == this) FicheImpSMSEnvoyesOuverte = nullptr;
}

void TFicheImpSMSEnvoyes::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 492, 400, TraduireCle("EcnImpSMSEnvoyesTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsImpSMSEnvoyes);
    p.DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    p.DefinirNombreTout(int32_t(Demande.Visibles.size()), true);
    // Done after the stored options are loaded, since they may bring back a choice of the
    // selection: with no selected line that choice would print nothing, so the whole page is
    // ticked instead.
    if (Demande.Selection.empty() && !p.EstCocheeRessourceTout()) p.CocherRessourceTout(true);
    // Imprimer knows two sources, the whole page or the selection, and would treat an extraction
    // as the selection; that choice is therefore hidden and disabled.
    p.AfficherRessourceExtraction(false);
    p.ActiverRessourceExtraction(false);
    if (QRadioButton* tout = p.RadioTout) tout->move(150, tout->y());
}

void TFicheImpSMSEnvoyes::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpSMSEnvoyes);
}

void TFicheImpSMSEnvoyes::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpSMSEnvoyesTitrePage"));
}

void TFicheImpSMSEnvoyes::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// The flag is cleared before the panel is touched, so a second call does nothing, and a run that
// found black and white off leaves the panel as it was.
void TFicheImpSMSEnvoyes::RendreNoirEtBlanc() {
    if (!noirEtBlancARendre_) return;
    noirEtBlancARendre_ = false;
    if (QRVCLImprimante1) QRVCLImprimante1->SetImprimerNoirEtBlanc(true);
}

bool TFicheImpSMSEnvoyes::Imprimer(bool apercu) {
    TQRVCLImprimante& panneau = *QRVCLImprimante1;
    const bool tout = panneau.EstCocheeRessourceTout();
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpSMSEnvoyesTitrePage");
    // These are the rows that Dessiner draws as title rows 0, 1 and 2; the two must change
    // together.
    p.LignesFixes = 3;
    // the total's box is two rows high: a page must hold them both
    p.LignesParPageMin = tout ? 2 : 1;
    // The choice is captured by value, so the rows stored match the page minimum computed from the
    // same choice.
    p.Remplir = [this, tout](uint32_t parPage) { RemplirTableImpSMSEnvoyes(parPage, tout); };
    LignesImprimees.clear();
    // Black and white asked: the panel's setting, which would blacken every text and whiten every
    // fill, is off for this run and the printout draws its own greys; given back on every path.
    struct Rendre {
        TFicheImpSMSEnvoyes& f;
        ~Rendre() {
            f.RendreNoirEtBlanc();
            f.gris_ = false;
        }
    } rendre{*this};
    // Read after the guard object exists and before the setting is changed: from here a return or
    // an exception gives the panel its setting back.
    gris_ = panneau.ImprimerNoirEtBlanc();
    // A copy that outlives the run, because gris_ is reset when the function ends.
    GrisDernierPassage = gris_;
    if (gris_) {
        noirEtBlancARendre_ = true;
        panneau.SetImprimerNoirEtBlanc(false);
    }
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpSMSEnvoyes::RemplirTableImpSMSEnvoyes(uint32_t lignesParPage, bool tout) {
    if (tout) {
        for (const LigneSMSAImprimer& l : Demande.Visibles) AjouterLigneSMS(l);
        AjouterTotalSMS(lignesParPage);
    } else {
        for (const LigneSMSAImprimer& l : Demande.Selection) AjouterLigneSMS(l);
    }
}

// Nouvelle gives the row to fill and Ajouter stores it. The copy for LignesImprimees is taken
// between the two, while the reference still designates the filled row.
void TFicheImpSMSEnvoyes::AjouterLigneSMS(const LigneSMSAImprimer& s) {
    LigneImpSMSEnvoyes& l = lignes_.Nouvelle();
    CopierLigneImpSMS(l, s);
    LignesImprimees.push_back(l);
    lignes_.Ajouter();
}

void TFicheImpSMSEnvoyes::AjouterTotalSMS(uint32_t parPage) {
    // the box and the row it covers on one page: a total that would end a page goes to the next
    if (parPage != 0 && (lignes_.Nombre() + 1) % parPage == 0) {
        LigneImpSMSEnvoyes& vide = lignes_.Nouvelle();
        vide.Genre = kImpSMSFin;
        LignesImprimees.push_back(vide);
        lignes_.Ajouter();
    }
    LigneImpSMSEnvoyes& t = lignes_.Nouvelle();
    t.Genre = kImpSMSTotal;
    // Taken from the request rather than summed: the visible rows can mix month, group and
    // recipient levels, and a sum could count the same SMS several times.
    t.Cout = Demande.CoutTotal;
    LignesImprimees.push_back(t);
    lignes_.Ajouter();
    LigneImpSMSEnvoyes& fin = lignes_.Nouvelle();
    fin.Genre = kImpSMSFin;
    LignesImprimees.push_back(fin);
    lignes_.Ajouter();
}

bool TFicheImpSMSEnvoyes::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpSMSEnvoyes::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // freed and defined again at every call, the measuring band's too
    bande->LibererColonnes();
    const TQRVCLReport& r = QRVCLReport1;
    // A page of 210 with two margins of 10 gives 1900, of which the type column takes 0.20, or
    // 380.
    const double largeur = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    for (int k = kColSMSDate; k <= kColSMSCout; ++k) {
        // The skipped column shifts the printed position of the cost to 7, but its drawing
        // function still receives 8. Dessiner thus chooses content by the enum value, and counts
        // printed positions with NombreColonnesSMS when it spans cells.
        if (k == kColSMSNombre && NombreColonnesSMS() == 7) continue;
        bande->AjouterColonneMethode(0, 255, kPartsColonnesImpSMS[size_t(k - 1)] * largeur,
                                     [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                         Dessiner(k, b, ligne, etat, c, rect);
                                     });
    }
}

void TFicheImpSMSEnvoyes::Dessiner(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    const int n = NombreColonnesSMS();
    if (etat.LigneTitre) {
        // The date column alone draws the period, widened over the whole heading; the other cells
        // of rows 0 and 1 draw nothing, or they would paint over it.
        if (ligne == 0 && colonne == kColSMSDate) {
            // the period over the first two rows and every column
            TRect zone = rect;
            b.CalculerPositionColonnes(zone, 1, n);
            b.CalculerPositionLignes(zone, 0, 1);
            b.DessinerCellule(c, zone, TraduireCle("TvlConstPeriode") + " : " + Demande.Periode, DT_LEFT | DT_VCENTER, 0, clWhite, fsBold,
                              clBlack, true);
        } else if (ligne == 2) {
            b.DessinerCellule(c, rect, TraduireCle(kTitresColonnesImpSMS[size_t(colonne - 1)]), DT_CENTER | DT_VCENTER, kQuatreBordsImpSMS, clSilver,
                              fsBold, clBlack, true);
        }
        return;
    }
    // Courante is reached only when a stored row was read for this line.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpSMSEnvoyes& l = lignes_.Courante();
    // Kinds 1 to 5 go on. A kImpSMSFin row draws nothing, which leaves the lower half of the
    // total's box intact and keeps the row inserted before a moved total blank.
    if (l.Genre < kImpSMSMois || l.Genre > kImpSMSTotal) return;
    const CouleursLigneSMS couleurs = CouleurLigneSMS(l.Genre, gris_);
    const TFontStyles style = couleurs.Gras ? fsBold : 0;
    const auto cellule = [&](const std::string& texte, uint16_t format, TColor encre, TFontStyles s, const TRect& r) {
        b.DessinerCellule(c, r, texte, format, kQuatreBordsImpSMS, couleurs.Fond, s, encre, true);
    };
    const auto simple = [&](const std::string& texte, uint16_t format) { cellule(texte, format, couleurs.Texte, style, rect); };
    switch (colonne) {
    case kColSMSDate:
        if (l.Genre == kImpSMSMois) {
            TRect zone = rect;
            // Enum values serve as printed positions here, which holds because the column that may
            // be missing comes after these three.
            b.CalculerPositionColonnes(zone, kColSMSDate, kColSMSNom);
            return cellule(TexteCumulMois(l.Envoi), DT_LEFT | DT_TOP, couleurs.Texte, style, zone);
        }
        // Month rows have already returned, so the group and recipient rows show the month's name,
        // while a single SMS shows its own date.
        return simple(l.Genre <= kImpSMSDestinataire ? FormaterDateHeure("mmmm", l.Envoi) : DateEnTexteCourt(l.Envoi), DT_LEFT | DT_TOP);
    case kColSMSClasse:
    case kColSMSNom:
        // under the month's label on its row
        if (l.Genre == kImpSMSMois) return;
        return simple(colonne == kColSMSClasse ? l.Classe.Texte() : l.Nom.Texte(), DT_LEFT | DT_TOP);
    case kColSMSType: return simple(l.Type.Texte(), DT_LEFT | DT_TOP);
    case kColSMSDestinataire: return simple(l.Destinataire.Texte(), DT_LEFT | DT_TOP);
    case kColSMSEtat:
        // An error gives up the row's ink and weight but keeps its fill, so the cell still belongs
        // to its line.
        if (l.Erreur) return cellule(l.Etat.Texte(), DT_LEFT | DT_TOP, kRougeErreurImpSMS, 0, rect);
        return simple(l.Etat.Texte(), DT_LEFT | DT_TOP);
    case kColSMSNombre: return simple(std::to_string(l.Nombre), DT_RIGHT | DT_TOP);
    default: break;
    }
    // The cost column is the last one defined and exists at every level, which makes it the place
    // to draw the box once the row's other cells are done.
    if (l.Genre != kImpSMSTotal) return simple(TexteCoutSMS(l.Cout), DT_RIGHT | DT_VCENTER);
    // the period's total: a box over every column and two rows, over what they drew
    TRect boite = rect;
    b.CalculerPositionColonnes(boite, 1, n);
    b.CalculerPositionLignes(boite, ligne, ligne + 1);
    b.DessinerCellule(c, boite, TraduireCle("EcnImpSMSEnvoyesCoutTotal"), DT_LEFT | DT_VCENTER, kQuatreBordsImpSMS, gris_ ? clWhite : kVertMonnaieImpSMS,
                      fsBold, clBlack, true);
    // The amount is written as text into the box already drawn, on the right of its label; a
    // second DessinerCellule would fill the box again and hide the label.
    b.DefinirPoliceCellule(c, clBlack, fsBold);
    b.EcrireTexteCellule(c, boite, TexteCoutSMS(l.Cout), DT_RIGHT | DT_VCENTER, true, ".");
}

bool OuvrirImpSMSEnvoyes(const DemandeImpSMSEnvoyes& demande) { return OuvrirFicheImpression<TFicheImpSMSEnvoyes>(demande); }

} // namespace tvl
