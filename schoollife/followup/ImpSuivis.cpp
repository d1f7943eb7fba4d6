/*
 * Prepares and draws the rows of a printed follow-up list. The filling routines store titles,
 * facts' texts and actions as typed rows, with blanks to complete a page. DefinirColonnesImpSuivis
 * then gives the band one callback per column, and these lead to DessinerCelluleImpSuivis, which
 * reads the list's current row and picks the layout from its TypeLigne. Where a cell spans several
 * columns, one column draws it and the others it covers return without drawing. The rows and the
 * column table are shared with the callbacks, not copied, so both must stay alive while the band
 * can still draw.
 */
#include "schoollife/followup/ImpSuivis.h"

#include <algorithm>
#include <optional>

#include "objectdb/Traduction.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/LignesAbsRet.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

using namespace vcl;

namespace {

using C = ColonneImpSuivi;
// Borders of the framed cells; the page, screen, class and pupil titles pass 0 instead.
constexpr uint8_t kQuatreBordsImpSuivis = 15;
// TColor holds blue in the high byte and red in the low one: 0x00D8FCFC is red FC, green FC, blue
// D8, a pale yellow.
constexpr TColor kGrisLettreImpSuivis = 0x00E1E1E1, kFondReponseImpSuivis = 0x00D8FCFC;

// Both tests are ranges over the enumerators, so they depend on the declaration order of
// ColonneImpSuivi: a column inserted between the bounds joins the group, its merged header
// included.
bool EnvoiImpSuivis(C c) { return c >= C::DateEnvoi && c <= C::RespEleveEnvoi; }
bool ReponseImpSuivis(C c) { return c >= C::DateReponse && c <= C::RespEleveReponse; }

// The background of a fact's row, by kind; an unknown kind stays white.
TColor CouleurFaitImpSuivis(uint8_t genre) {
    switch (genre) {
    case kSuiviAbsence: return TColor(0x00B3DEF5);
    case kSuiviRetard: return TColor(0x00FFDEDA);
    case kSuiviAbsenceRepas: return TColor(0x00EFFFDA);
    default: return clWhite;
    }
}

// The label and code of an action.
std::pair<std::string, std::string> ActionImpSuivis(uint32_t action) {
    // Action 0 and a record that can't be read both give two empty strings, which the mode cell
    // accepts.
    const auto a = action ? LireEnregistrement<ActionDeSuivi>(action) : std::nullopt;
    if (!a) return {};
    return {a->Libelle.Texte(), a->Code.Texte()};
}

// A header's or a code's text in its cell, the font lowered (down to 4 points) while it is wider.
void DessinerTexteAjusteImpSuivis(TQRVCLBande& b, TCanvas& c, const TRect& r, const std::string& texte, uint16_t format, uint8_t bords,
                                  TColor fond, TFontStyles style) {
    // The canvas is shared by the cells, so the size is kept here and put back at the end;
    // otherwise one long text would shrink those drawn after it.
    const int taille = c.Font.Size();
    b.DefinirPoliceCellule(c, clBlack, style);
    // The product and division cancel out to one width of "i", measured before the reduction: the
    // text must fit in the cell less that width.
    TQRVCLBande::ReduirePoliceTexte(c, texte, r.Width() - 2 * c.TextWidth("i") / 2, 4);
    b.DessinerCellule(c, r, texte, format, bords, fond, style, clBlack, true);
    c.Font.SetSize(taille);
}

// A mode cell shows a picture when the label has one, else the action's code, else only its frame
// and background.
void DessinerModeImpSuivis(TQRVCLBande& b, TCanvas& c, const TRect& r, const std::string& libelle, const std::string& code, bool envoi,
                           bool avecCourrier, TColor fond) {
    // The empty cell comes first because the picture covers only part of it; drawn afterwards, the
    // background would hide the picture.
    b.DessinerCellule(c, r, "", DT_LEFT | DT_VCENTER, kQuatreBordsImpSuivis, fond, 0, clBlack, true);
    const std::string image = ImageModeImpSuivi(libelle, envoi, avecCourrier);
    if (image.empty()) {
        if (!code.empty()) DessinerTexteAjusteImpSuivis(b, c, r, code, DT_LEFT | DT_VCENTER, kQuatreBordsImpSuivis, fond, 0);
        return;
    }
    // The picture is 4 wide by 3 high, set at the left. With a height of 20 the margin is 2, the
    // side 16 and the width 21, cut to the cell's width less 4 in a narrow column. A cell too
    // small for its margins keeps only its frame.
    const int h = r.Height();
    const int marge = std::max(1, h / 10);
    const int cote = h - 2 * marge;
    const int largeur = std::min(cote * 4 / 3, r.Width() - 2 * marge);
    if (cote <= 0 || largeur <= 0) return;
    c.StretchDraw(TRect{r.Left + marge, r.Top + marge, r.Left + marge + largeur, r.Top + marge + cote}, ImageActionDeSuivi(image));
}

// The first header row names the single columns and the two groups; the second names the columns
// inside the groups and gives an empty text for the rest.
std::string TitreColonneImpSuivis(C c, bool ligne1) {
    if (ligne1) {
        switch (c) {
        case C::Nom: return TraduireCle("EcnAffListeSuivisParEleveNom");
        case C::Classes: return TraduireCle("EcnAffListeSuivisParEleveClasse");
        case C::Commentaire: return TraduireCle("EcnAffListeSuivisParEleveCommentaire");
        case C::Regle: return TraduireCle("EcnAffGrilleAbsRetEleveRA");
        default: return TraduireCle(EnvoiImpSuivis(c) ? "EcnAffListeSuivisParEleveEnvoi" : "EcnAffListeSuivisParEleveReponse");
        }
    }
    switch (c) {
    case C::DateEnvoi:
    case C::DateReponse: return TraduireCle("EcnAffListeSuivisParEleveDate");
    case C::ModeEnvoi:
    case C::ModeReponse: return TraduireCle("EcnAffListeSuivisParEleveMode");
    case C::Lettre: return TraduireCle("EcnAffListeSuivisParEleveLettre");
    case C::RespAdmEnvoi:
    case C::RespAdmReponse: return TraduireCle("EcnAffListeSuivisParEleveRespAdm");
    case C::RespEleveEnvoi:
    case C::RespEleveReponse: return TraduireCle("EcnAffListeSuivisParEleveRespEleve");
    default: return {};
    }
}

// Called for one column of one row, with rang counted from 1. The rectangle is copied before being
// widened for a merged cell.
void DessinerCelluleImpSuivis(TQRVCLBande& b, std::span<const ColonneImpSuiviLargeur> colonnes, int rang, int32_t ligne,
                              const TEtatLigne& etat, TCanvas& c, TRect& rect, const TLignesImpSuivis& lignes) {
    // This test must precede Courante(), which is read only when the list has a current row.
    if (etat.LigneTitre || !etat.LigneLue || !lignes.Existe()) return;
    const LigneImpSuivi& l = lignes.Courante();
    const std::string type = l.TypeLigne.Texte();
    // A row without a type draws nothing, so it doesn't paint over a title that extends down onto
    // it.
    if (type.empty()) return;
    const int n = int(colonnes.size());
    const C col = colonnes[size_t(rang - 1)].Colonne;
    // Rank of the first column accepted by the test, 0 when there is none; the next lambda does
    // the same from the right.
    auto rang1 = [&](auto garder) {
        for (int i = 1; i <= n; ++i)
            if (garder(colonnes[size_t(i - 1)].Colonne)) return i;
        return 0;
    };
    auto dernier = [&](auto garder) {
        for (int i = n; i >= 1; --i)
            if (garder(colonnes[size_t(i - 1)].Colonne)) return i;
        return 0;
    };
    // A cell may extend onto the next row only if the page has one; on the last row it keeps a
    // single row's height.
    const bool deuxLignes = !etat.DerniereLignePage;

    if (type == kImpSuiviTitrePage || type == kImpSuiviTitreEcran || type == kImpSuiviTitreClasse || type == kImpSuiviTitreEleve) {
        // The first column draws the title across the whole width, so the others have nothing to
        // do.
        if (rang != 1) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, n);
        if (deuxLignes) b.CalculerPositionLignes(r, ligne, ligne + 1);
        const bool eleve = type == kImpSuiviTitreEleve;
        const int taille = c.Font.Size();
        // With a base size of 8, page and class titles are drawn at 10, a screen title at 9 and a
        // pupil's at 8. The size is restored below for the next cells.
        c.Font.SetSize(taille + (eleve ? 0 : type == kImpSuiviTitreEcran ? 1 : 2));
        b.DessinerCellule(c, r, l.Texte.Texte(), (eleve ? DT_LEFT : DT_CENTER) | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        c.Font.SetSize(taille);
        return;
    }
    if (type == kImpSuiviTitre1) {
        TRect r = rect;
        // A group's heading is drawn once, by its leftmost column, up to its rightmost one. The
        // group's columns must therefore be adjacent, or the heading would cover a foreign column.
        if (EnvoiImpSuivis(col) || ReponseImpSuivis(col)) {
            const bool envoi = EnvoiImpSuivis(col);
            auto groupe = [envoi](C x) { return envoi ? EnvoiImpSuivis(x) : ReponseImpSuivis(x); };
            if (rang != rang1(groupe)) return;
            b.CalculerPositionColonnes(r, rang, dernier(groupe));
        } else if (deuxLignes) {
            // A column outside the groups has one heading two rows high; the second header row
            // skips that column so as not to draw over it.
            b.CalculerPositionLignes(r, ligne, ligne + 1);
        }
        DessinerTexteAjusteImpSuivis(b, c, r, TitreColonneImpSuivis(col, true), DT_CENTER | DT_VCENTER, kQuatreBordsImpSuivis, clSilver,
                                     fsBold);
        return;
    }
    if (type == kImpSuiviTitre2) {
        if (!EnvoiImpSuivis(col) && !ReponseImpSuivis(col)) return;
        DessinerTexteAjusteImpSuivis(b, c, rect, TitreColonneImpSuivis(col, false), DT_CENTER | DT_VCENTER, kQuatreBordsImpSuivis,
                                     clSilver, fsBold);
        return;
    }
    if (type == kImpSuiviFait) {
        const TColor fond = CouleurFaitImpSuivis(l.Genre);
        if (col == C::Nom || col == C::Classes) {
            b.DessinerCellule(c, rect, (col == C::Nom ? l.Nom : l.Classes).Texte(), DT_LEFT | DT_VCENTER, kQuatreBordsImpSuivis, fond, fsBold,
                              clBlack, true);
            return;
        }
        if (col == C::Regle) {
            DessinerTexteAjusteImpSuivis(b, c, rect, l.Regle.Texte(), DT_CENTER | DT_VCENTER, kQuatreBordsImpSuivis, clWhite, fsBold);
            return;
        }
        // the item's text across its columns
        const int premier = rang1([](C x) { return x != C::Nom && x != C::Classes; });
        // The merged text runs from the first column after the name and classes to the last one
        // before the rule, so this counts on those columns standing at the two ends.
        if (rang != premier) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, premier, dernier([](C x) { return x != C::Regle; }));
        b.DessinerCellule(c, r, l.Texte.Texte(), DT_LEFT | DT_VCENTER, kQuatreBordsImpSuivis, fond, fsBold, clBlack, true);
        return;
    }
    // Only action rows go on from here; a type not handled above draws nothing.
    if (type != kImpSuiviAction) return;
    auto cellule = [&](const ShortString<80>& texte, TColor fond) {
        b.DessinerCellule(c, rect, texte.Texte(), DT_LEFT | DT_VCENTER, kQuatreBordsImpSuivis, fond, 0, clBlack, true);
    };
    switch (col) {
    case C::Nom:
    // The name and classes already stand on the fact's row, so an action shows them as empty
    // framed cells, which keeps the grid closed.
    case C::Classes: cellule(ShortString<80>{}, clWhite); break;
    case C::DateEnvoi: cellule(l.DateEnvoi, clWhite); break;
    case C::ModeEnvoi:
        // A sending that carries a letter takes the same grey as the letter column.
        DessinerModeImpSuivis(b, c, rect, l.ModeEnvoi.Texte(), l.CodeModeEnvoi.Texte(), true, l.AvecCourrier != 0,
                              l.AvecCourrier ? kGrisLettreImpSuivis : clWhite);
        break;
    case C::Lettre: cellule(l.Lettre, kGrisLettreImpSuivis); break;
    case C::RespAdmEnvoi: cellule(l.RespAdmEnvoi, clWhite); break;
    case C::RespEleveEnvoi: cellule(l.RespEleveEnvoi, clWhite); break;
    case C::DateReponse: cellule(l.DateReponse, kFondReponseImpSuivis); break;
    case C::ModeReponse:
        DessinerModeImpSuivis(b, c, rect, l.ModeReponse.Texte(), l.CodeModeReponse.Texte(), false, false, kFondReponseImpSuivis);
        break;
    case C::RespAdmReponse: cellule(l.RespAdmReponse, kFondReponseImpSuivis); break;
    case C::RespEleveReponse: cellule(l.RespEleveReponse, kFondReponseImpSuivis); break;
    case C::Commentaire: cellule(l.Commentaire, clWhite); break;
    case C::Regle: cellule(ShortString<80>{}, clSilver); break;
    }
}

} // namespace

// Nouvelle() hands out the row to fill and Ajouter() stores it, so the fields must be set between
// the two calls.
void TLignesImpSuivis::AjouterTitre(const char* type, const std::string& texte) {
    LigneImpSuivi& l = Nouvelle();
    l.TypeLigne.Affecter(type);
    l.Texte.Affecter(texte);
    Ajouter();
}

// Adds blanks up to the next multiple of parPage: 43 rows at 20 per page receive 17, while 40 rows
// or an empty list receive none. A parPage of 0 means no paging and must leave before the modulo.
void TLignesImpSuivis::CompleterPage(uint32_t parPage) {
    if (parPage == 0) return;
    while (Nombre() % parPage != 0) AjouterBlanc();
}

// Fills the row but doesn't add it; that is left to the caller. The mode fields are written only
// when there is an action, so the row must arrive cleared or it would keep an earlier row's modes.
void RemplirActionImpSuivi(LigneImpSuivi& l, const LigneSuivi& s) {
    l.TypeLigne.Affecter(kImpSuiviAction);
    l.Genre = s.Genre;
    l.DateEnvoi.Affecter(TexteCelluleSuivi(s, "ColDate"));
    if (s.Action) {
        const auto [libelle, code] = ActionImpSuivis(s.Action);
        // The letter mark needs both a letter type and a follow-up number; it drives the grey
        // background and the fallback picture of the mode cell.
        l.AvecCourrier = s.LettreType != 0 && s.NumeroSuivi != 0 ? 1 : 0;
        l.ModeEnvoi.Affecter(libelle);
        l.CodeModeEnvoi.Affecter(code);
    }
    l.Lettre.Affecter(TexteCelluleSuivi(s, "ColLettre"));
    l.RespAdmEnvoi.Affecter(TexteCelluleSuivi(s, "ColAgent"));
    l.RespEleveEnvoi.Affecter(s.Interlocuteur.Texte());
    if (s.ActionReponse) {
        const auto [libelle, code] = ActionImpSuivis(s.ActionReponse);
        l.ModeReponse.Affecter(libelle);
        l.CodeModeReponse.Affecter(code);
    }
    l.DateReponse.Affecter(TexteCelluleSuivi(s, "ColDateReponse"));
    l.RespAdmReponse.Affecter(TexteCelluleSuivi(s, "ColAgentReponse"));
    l.RespEleveReponse.Affecter(s.InterlocuteurReponse.Texte());
    l.Commentaire.Affecter(s.Commentaire.Texte());
}

// The texts come from the table's current record, so each branch saves the table's position, moves
// to the fact and then reads. A closed table, a missing record or an unknown kind gives an empty
// text. Without a reason, the absence and lateness texts still end with " - ". The short form
// changes nothing for a meal absence, and grandEcran counts only for a short absence.
std::string TexteFaitImpSuivi(const LigneSuivi& s, bool court, bool grandEcran) {
    const char* cleAbsence = court ? "EcnAffListeSuivisEnCoursAbsence" : "EcnAffListeSuivisParEleveAbsence";
    const char* cleRetard = court ? "EcnAffListeSuivisEnCoursRetard" : "EcnAffListeSuivisParEleveRetard";
    std::string texte;
    if (s.Genre == kSuiviAbsence) {
        TTableStockage* t = UniteAbsences().Table();
        if (!t) return texte;
        // Holds the table's position for the rest of the branch, early return included, because
        // the move below would otherwise disturb whoever is going through the same table.
        TPositionSauvee garde(t);
        if (!StockageAllerAuRecord(t, s.NumeroFait)) return texte;
        const std::string dates = court ? TexteDatesAbsenceCouranteCourte(grandEcran) : AbsenceTextePeriode(false);
        texte = TraduireCle(cleAbsence) + " " + dates + " - ";
        if (const auto m = AbsenceCourante().Motif ? LireEnregistrement<MotifAbsence>(AbsenceCourante().Motif) : std::nullopt)
            texte += m->Libelle.Texte();
    } else if (s.Genre == kSuiviRetard) {
        TTableStockage* t = UniteRetards().Table();
        if (!t) return texte;
        TPositionSauvee garde(t);
        if (!StockageAllerAuRecord(t, s.NumeroFait)) return texte;
        const std::string date = court ? TexteDateRetardDePlace(RetardCourant().Place) : RetardTexteDate() + " " + RetardTexteHeure();
        texte = TraduireCle(cleRetard) + " " + date + " - ";
        if (const auto m = RetardCourant().Motif ? LireEnregistrement<MotifRetard>(RetardCourant().Motif) : std::nullopt)
            texte += m->Libelle.Texte();
    } else if (s.Genre == kSuiviAbsenceRepas) {
        TTableStockage* t = UniteAbsencesRepas().Table();
        if (!t) return texte;
        TPositionSauvee garde(t);
        if (!StockageAllerAuRecord(t, s.NumeroFait)) return texte;
        std::string repas;
        FormaterAbsenceRepas(repas);
        texte = TraduireCle("EcnAffListeSuivisParEleveAbsenceRepas") + " " + repas;
    }
    return texte;
}

uint32_t NombreSuivisFaitImpSuivi(const LigneSuivi& s) { return uint32_t(SuivisDuFait(s.Genre, s.NumeroFait).size()); }

// The label must equal the translated name exactly, so a renamed action finds no picture and the
// cell falls back to its code. A sending with a letter is the exception: it gets COURRIER1
// whatever its unmatched label, even an empty one.
std::string ImageModeImpSuivi(const std::string& libelle, bool envoi, bool avecCourrier) {
    static constexpr std::pair<const char*, const char*> kImages[] = {{"TvlActionDeSuiviTelephone", "TEL"},
                                                                      {"TvlActionDeSuiviCourrier", "COURRIER1"},
                                                                      {"TvlActionDeSuiviFax", "FAX"},
                                                                      {"TvlActionDeSuiviMail", "MEL"},
                                                                      {"TvlActionDeSuiviEntretien", "RDV"}};
    if (!libelle.empty())
        for (const auto& [cle, image] : kImages)
            if (libelle == TraduireCle(cle)) return image;
    return envoi && avecCourrier ? "COURRIER1" : std::string();
}

// Tells whether to change page so that a block of rows isn't split. With 40 rows per page, 3 title
// rows and 118 rows done, 38 are on the page: a block of 4 would reach 42 and breaks, a block of 2
// ends exactly at 40 and stays. A block of one row always fits.
bool SautAvantFaitImpSuivi(uint32_t faits, uint32_t bloc, uint32_t parPage, uint32_t titres) {
    if (parPage == 0 || bloc <= 1) return false;
    const uint32_t dansLaPage = faits % parPage;
    // A page holding no more than its titles never breaks; otherwise a block longer than a page
    // would ask for a new page again and again.
    return dansLaPage > titres && dansLaPage + bloc > parPage;
}

// Replaces the band's columns, so it can be called again after a change of orientation or width; W
// scales the width chosen for the orientation.
void DefinirColonnesImpSuivis(TQRVCLBande& bande, std::span<const ColonneImpSuiviLargeur> colonnes, bool portrait, double W,
                              const TLignesImpSuivis& lignes) {
    bande.LibererColonnes();
    for (int rang = 1; rang <= int(colonnes.size()); ++rang) {
        const ColonneImpSuiviLargeur& c = colonnes[size_t(rang - 1)];
        // The callback copies the span, which is only a view, and refers to the rows directly: the
        // caller's column array and row list must outlive the band's columns.
        bande.AjouterColonne(0, 255, (portrait ? c.Portrait : c.Paysage) * W,
                             [colonnes, rang, &lignes](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
                                 DessinerCelluleImpSuivis(b, colonnes, rang, ligne, etat, canvas, rect, lignes);
                             });
    }
}

} // namespace tvl
