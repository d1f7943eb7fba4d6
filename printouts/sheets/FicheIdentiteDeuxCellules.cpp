/*
 * Turns a list of typed lines into printed identity cards drawn on a four-column grid. Imprimer
 * starts the pass, whose Remplir callback has the derived form fill a TLignesFicheIdentite, then
 * pours it into lignes_, the document being printed. For each printed line QRVCLReport1Lire makes
 * the record current, and the column callbacks read it and draw only the line types that concern
 * them. They share one canvas, so each drawing step puts back the font size and text transparency
 * it changed.
 */
#include "printouts/sheets/FicheIdentiteDeuxCellules.h"

#include <cmath>

#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

void TLignesFicheIdentite::Ajouter(uint8_t type, const std::string& gauche, const std::string& droite, bool libelle, bool sms) {
    // Numero stays at zero here; VerserLignesFiche supplies the real one when the line enters the
    // document.
    LigneFicheIdentite l{};
    l.Enregistrement = personne_;
    l.Type = type;
    l.Gauche.Affecter(gauche);
    l.Droite.Affecter(droite);
    l.Libelle = libelle ? 1 : 0;
    l.SMS = sms ? 1 : 0;
    Lignes.push_back(l);
}

void TLignesFicheIdentite::CompleterPage(uint32_t parPage) {
    // A page of zero lines would make the remainder below a division by zero. The count covers the
    // whole list, not just the last card, so earlier cards must already end on a page boundary: 53
    // lines at 40 per page become 80.
    if (parPage == 0) return;
    while (Lignes.size() % parPage != 0) Ajouter(kLigneFicheVide);
}

void VerserLignesFiche(const TLignesFicheIdentite& fiche, TLignesImpression<LigneFicheIdentite>& document) {
    for (const LigneFicheIdentite& l : fiche.Lignes) {
        LigneFicheIdentite& n = document.Nouvelle();
        // The document has already numbered the new row. Copying the whole structure would
        // overwrite that number, so it is set aside and put back before the row is added.
        const uint32_t numero = n.Numero;
        n = l;
        n.Numero = numero;
        document.Ajouter();
    }
}

std::string OuiNonFicheIdentite(bool oui) { return TraduireCle(oui ? "TvlConstOUIMaj" : "TvlConstNONMaj"); }

// The rectangle is a copy, so lowering it does not move the caller's cell. A label in a 60-high
// cell at size 10 is written at size 9, starting 10 lower; a value keeps its size and is bold.
void EcrireTexteFiche(TCanvas& c, TRect r, const std::string& texte, bool libelle) {
    c.Font.SetColor(clBlack);
    const int taille = c.Font.Size();
    c.Font.SetStyle(libelle ? 0 : fsBold);
    if (libelle) {
        c.Font.SetSize(taille - 1);
        r.Top += r.Height() / 6;
    }
    const bool transparent = c.TransparentText;
    c.TransparentText = true;
    c.DrawText(texte, r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    c.TransparentText = transparent;
    // The next cell takes its base size from the canvas; without this, each label would shrink the
    // following text by one more point.
    c.Font.SetSize(taille);
    c.Font.SetStyle(0);
}

// La case d'un côté des trois quarts de la ligne, centrée en hauteur.
void DessinerCaseFiche(TCanvas& c, const TRect& rect, int x, bool cochee, const char* cleLibelle) {
    c.Font.SetColor(clBlack);
    c.Font.SetStyle(0);
    const bool transparent = c.TransparentText;
    c.TransparentText = true;
    // Measured with its spaces, so the centred parenthesis keeps a gap on both sides.
    const int large = c.TextWidth(" ( ");
    TRect parenthese{x, rect.Top, x + large, rect.Bottom};
    c.DrawText("(", parenthese, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // For a cell 40 high the square has a side of 30 and starts 5 below the top.
    const int d = rect.Height() * 3 / 4;
    const int gauche = x + large, haut = rect.Top + (rect.Height() - d) / 2;
    const TRect carre{gauche, haut, gauche + d, haut + d};
    TQRVCLBande::TracerBordsCellule(c, carre, 15, clBlack);
    if (cochee) {
        c.Pen.Color = clBlack;
        c.Pen.Width = 1;
        // The tick is two strokes through three points. With a side of 24, counted from the
        // square's top left corner, it goes from (4, 12) down to (9, 22), then up to (20, 2).
        c.MoveTo(carre.Left + d / 6, carre.Top + d / 2);
        c.LineTo(carre.Left + 3 * d / 8, carre.Bottom - d / 10);
        c.LineTo(carre.Left + 5 * d / 6, carre.Top + d / 10);
    }
    // The right edge goes four cell widths past the cell, because the box starts after the cell's
    // own text and its label would otherwise be clipped.
    TRect libelle{carre.Right + d / 5, rect.Top, rect.Right + 4 * rect.Width(), rect.Bottom};
    c.DrawText(TraduireCle(cleLibelle) + " )", libelle, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    c.TransparentText = transparent;
}

// 20 x 25 mm au coefficient des lignes, 20 points à gauche du bord droit, 5 sous le haut abaissé.
void DessinerPhotoFiche(TQRVCLReport& rapport, TCanvas& c, const TRect& rect, const QByteArray& jpeg) {
    if (jpeg.isEmpty()) return;
    TJPEGImage image;
    // Data that can't be decoded leaves nothing on the page, not even an empty border, since the
    // border is drawn further down.
    if (!image.LoadFromData(jpeg) || image.Image().isNull()) return;
    const report::ReportPrinter* p = rapport.QRPrinter();
    // Sizes are in tenths of a millimetre. Without a printer the factor is that of 96 dots per
    // inch, an inch being 254 tenths: at a line coefficient of 1 the box is 75 by 94 pixels.
    const double facteur = p ? p->XFactor() : 96 / 254.0;
    const int w = int(std::trunc(200 * rapport.CoeffHauteurLigne * facteur));
    const int h = int(std::trunc(250 * rapport.CoeffHauteurLigne * facteur));
    TRect boite{rect.Right - 20 - w, rect.Top + 5, rect.Right - 20, rect.Top + 5 + h};
    // The border is drawn from the full box, before the rectangle is fitted to the image.
    TQRVCLBande::TracerBordsCellule(c, boite, 15, clBlack);
    rapport.AjusterRectImage(c, boite, &image);
    rapport.DessinerImage(c, boite, &image, clNone);
}

// The callbacks keep references to the report, the lines and the drawing settings, so all three
// must outlive the columns. TFicheImpFicheIdentite passes its own members.
void DefinirColonnesFicheIdentite(TQRVCLBande& bande, TQRVCLReport& rapport, TLignesImpression<LigneFicheIdentite>& lignes,
                                  const DessinFicheIdentite& dessin) {
    // Scales the grid to the paper: a printable width of 190 makes u equal to 1, and a narrower
    // one shrinks all four columns in proportion.
    const double u = (rapport.PageWidth() - rapport.LeftMargin() - rapport.RightMargin()) * 10 / 1900;
    // Gives null for a heading line, when no line was read or when the document has no current
    // record, so each callback tests it before drawing.
    auto ligneLue = [&lignes](const TEtatLigne& etat) -> const LigneFicheIdentite* {
        if (etat.LigneTitre || !etat.LigneLue || !lignes.Existe()) return nullptr;
        return &lignes.Courante();
    };
    // 1 : les titres, sur la ligne et la suivante, toute la largeur
    bande.AjouterColonneMethode(0, 0, 50 * u, [&rapport, &dessin, ligneLue](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                                                                             TCanvas& c, TRect& rect) {
        const LigneFicheIdentite* l = ligneLue(etat);
        if (!l || (l->Type != kLigneFicheTitre && l->Type != kLigneFicheSection && l->Type != kLigneFicheSectionPhoto)) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, 4);
        // A title takes two lines in height, which is why the line after it must be blank.
        b.CalculerPositionLignes(r, ligne, ligne + 1);
        const int taille = c.Font.Size();
        c.Font.SetColor(clBlack);
        c.Font.SetStyle(fsBold);
        const bool transparent = c.TransparentText;
        c.TransparentText = true;
        if (l->Type == kLigneFicheTitre) {
            c.Font.SetSize(taille + 6);
            c.DrawText(l->Gauche.Texte(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        } else {
            c.Font.SetSize(taille + 4);
            const std::string titre = l->Gauche.Texte() + " : ";
            c.DrawText(titre, r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            // le cadre commence après le titre, un tiers plus bas
            r.Top += r.Height() / 3;
            // Measured while the larger bold font is still set; after the reset the frame would
            // start inside the title.
            r.Left += c.TextWidth(titre + "  ");
            // The rectangle has already been lowered and moved right, so the photo hangs from the
            // top edge of the frame.
            if (l->Type == kLigneFicheSectionPhoto && dessin.Photo) DessinerPhotoFiche(rapport, c, r, dessin.Photo(l->Enregistrement));
            TQRVCLBande::TracerBordsCellule(c, r, bcHaut | bcDroite, clBlack);
        }
        c.TransparentText = transparent;
        c.Font.SetSize(taille);
        c.Font.SetStyle(0);
    });
    // 2 : les côtés du cadre, et son bas sur la ligne d'avant et celle-ci
    bande.AjouterColonneMethode(0, 0, 50 * u, [ligneLue](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
        const LigneFicheIdentite* l = ligneLue(etat);
        if (!l || (l->Type != kLigneFicheChamp && l->Type != kLigneFicheFinSection)) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 2, 4);
        if (l->Type == kLigneFicheChamp) {
            TQRVCLBande::TracerBordsCellule(c, r, bcGauche | bcDroite, clBlack);
            return;
        }
        // The closing line covers the previous line too, so the sides join those of the last field
        // and the bottom edge falls under this line.
        b.CalculerPositionLignes(r, ligne - 1, ligne);
        TQRVCLBande::TracerBordsCellule(c, r, bcGauche | bcBas | bcDroite, clBlack);
    });
    // 3 : le texte de gauche
    bande.AjouterColonneMethode(0, 0, dessin.LargeurGauche * u, [ligneLue](TQRVCLBande&, int32_t, const TEtatLigne& etat, TCanvas& c,
                                                                            TRect& rect) {
        const LigneFicheIdentite* l = ligneLue(etat);
        if (l && l->Type == kLigneFicheChamp) EcrireTexteFiche(c, rect, l->Gauche.Texte(), l->Libelle != 0);
    });
    // 4 : le texte de droite, puis la case SMS quand la personne a un portable
    bande.AjouterColonneMethode(0, 0, dessin.LargeurDroite * u, [&dessin, ligneLue](TQRVCLBande&, int32_t, const TEtatLigne& etat,
                                                                                     TCanvas& c, TRect& rect) {
        const LigneFicheIdentite* l = ligneLue(etat);
        if (!l || l->Type != kLigneFicheChamp) return;
        EcrireTexteFiche(c, rect, l->Droite.Texte(), l->Libelle != 0);
        // Both lookups are optional. An empty std::function throws when called, so each is tested
        // before use.
        if (!l->SMS || !dessin.AUnPortable || !dessin.AUnPortable(l->Enregistrement)) return;
        const int taille = c.Font.Size();
        // EcrireTexteFiche has restored the normal size, so the label's smaller size is set again
        // to measure the width it really took.
        if (l->Libelle) c.Font.SetSize(taille - 1);
        const int x = rect.Left + c.TextWidth(l->Droite.Texte() + "  ");
        c.Font.SetSize(taille);
        DessinerCaseFiche(c, rect, x, dessin.AccepteSMS && dessin.AccepteSMS(l->Enregistrement), "TvlColonSMSAutoriseCourt");
    });
}

TQRVCLImprimante* CreerPanneauFicheIdentite(QWidget* fiche, TQRVCLReport& rapport) {
    TQRVCLImprimante* p = CreerPanneauImpression(fiche, rapport, {.Ressources = true, .SansOptionsDeListe = true});
    p->SetMiseEnPageAffichage(false);
    p->SetMargesAffichage(false);
    p->SetPoliceAffichage(false);
    p->SetEnteteAffichage(false);
    p->SetPiedAffichage(false);
    return p;
}

TFicheImpFicheIdentite::TFicheImpFicheIdentite(QWidget* owner, const char* nom, const char* cleTitreDocument)
    : TForm(owner), cleTitreDocument_(cleTitreDocument) {
    // Only the pointer to the title key is kept, and it is translated at each print, so the text
    // must outlive the form; a string literal does.
    setObjectName(nom);
    QRVCLImprimante1 = CreerPanneauFicheIdentite(this, QRVCLReport1);
}

void TFicheImpFicheIdentite::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpFicheIdentite::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(cleTitreDocument_);
    p.LignesFixes = 1;
    // The lines per page are only known once the pass calls this, and the padding depends on them.
    // The local list is dropped after its lines are copied into the document.
    p.Remplir = [this](uint32_t parPage) {
        TLignesFicheIdentite fiches;
        RemplirFiches(fiches, parPage);
        VerserLignesFiche(fiches, lignes_);
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpFicheIdentite::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Columns are rebuilt from nothing so that repeated calls do not stack them. On page 0 the
    // band is left without any.
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    DefinirColonnesFicheIdentite(*bande, QRVCLReport1, lignes_, dessin_);
}

bool TFicheImpFicheIdentite::QRVCLReport1Lire(uint32_t ligne) {
    // Makes this line the current record, which the column callbacks then read through ligneLue.
    lignes_.Lire(ligne);
    return false;
}

} // namespace tvl
