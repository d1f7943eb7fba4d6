// Les courriels des bulletins et des relevés, le bloc d'identité et les petits outils partagés.
#include "print/device/CourrielBulletin.h"

#include <cstdio>

#include "controls/NotesPourEcrans.h"
#include "objectdb/Traduction.h"
#include "platform/xml/TransformationXslt.h"
#include "platform/windows/CodePages.h"
#include "print/NotesPourImpression.h"
#include "print/device/DonneesXmlBulletin.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

// Builds the HTML e-mails for bulletins and statements, together with the identity block and a few
// small helpers. The public functions choose the identity lines and a data callback; Preparer lets
// the callback fill an XML document, adds the heading, applies the stylesheet and only then writes
// the e-mail. The pupil's details come from the current record of the pupils table, so the right
// pupil must be current before any call. With no current pupil the details keep their default
// values.
EleveCourantPourImpression LireEleveCourantPourImpression() {
    EleveCourantPourImpression e;
    if (!UniteEleves().Table() || StockageNumeroRecordCourant(UniteEleves().Table()) == 0) return e;
    const Eleve& r = EleveCourant();
    FormaterNomEleveCourant(3, e.Nom);
    // The class name comes from the classes table's own cursor, which must therefore be on the
    // pupil's class. With no current class it stays at its default.
    if (UniteClasses().Table() && StockageNumeroRecordCourant(UniteClasses().Table()) != 0) LireNomClasseCourante(e.Classe);
    e.Feminin = r.Sexe != 0;
    e.DateNaissance = r.DateNaissance;
    e.NumeroNational = r.NumeroNational.Texte();
    e.Redoublant = r.AnneeCourante.Redoublant != 0;
    LireRegimeEleveCourant(false, false, e.Regime);
    return e;
}

void DateNaissanceTexte(std::string& texte) {
    const TDateTime d = LireEleveCourantPourImpression().DateNaissance;
    // A date of zero or less means there is none and gives an empty text.
    texte = d > 0 ? DateEnTexteCourt(d) : std::string();
}

void RegimeEleveTexte(std::string& texte) { texte = LireEleveCourantPourImpression().Regime; }

void BlocIdentiteEleve(bool avecNaissance, bool avecNumeroNational, bool avecRedoublant, bool avecRegime, std::string& texte) {
    const EleveCourantPourImpression e = LireEleveCourantPourImpression();
    // The assignment replaces whatever the caller's text held, and the later lines are appended to
    // it.
    texte = e.Nom + " - " + TraduireCle("TvlPrBulClasse") + " : " + e.Classe + "\r\n";
    if (avecNaissance) {
        std::string date;
        DateNaissanceTexte(date);
        // The key follows the pupil's sex. The line is written even when the date is empty,
        // leaving the label alone.
        texte += TraduireCle(e.Feminin ? "TvlPrBulNeeLe" : "TvlPrBulNeLe") + " " + date + "\r\n";
    }
    if (avecNumeroNational) texte += TraduireCle("TvlPrBulNumeroNational") + " " + e.NumeroNational + "\r\n";
    // Needs both the option and a pupil who is repeating the year, while the national number and
    // the regime depend on their option alone.
    if (avecRedoublant && e.Redoublant) texte += TraduireCle(e.Feminin ? "TvlPrBulRedoublante" : "TvlPrBulRedoublant") + "\r\n";
    if (avecRegime) texte += e.Regime + "\r\n";
}

namespace {

// Program texts are in the ANSI code page, where \xE9 is an accented e, so they are converted
// before entering the XML.
std::string VersUtf8(const std::string& ansi) { return win::ToQString(ansi).toUtf8().toStdString(); }

bool Preparer(TCourrielHtml& courrier, const std::string& message, const char* ressource, const std::string& mot,
              const std::string& identite,
              const TDonneesCourriel& donnees) {
    XmlDocument document;
    XmlElement racine = document.Root("Racine");
    const TPeriodeImprimee periode = NotesImpression.Periode();
    // The data are requested first. This failure, like that of the transformation, returns before
    // the e-mail is touched, so its previous content is kept.
    if (!donnees || !donnees(racine, periode)) return false;
    std::string titre = mot;
    AjouterLibellePeriode(titre, true);
    XmlElement entete = racine.AddChild("Entete");
    entete.AddChild("Message").SetText(VersUtf8(message));
    entete.AddChild("Titre").SetText(VersUtf8(titre));
    entete.AddChild("Eleve").SetText(VersUtf8(identite));
    std::string html;
    if (!TransformerXslt(RessourceCourriel(ressource), document.SaveToString(false), html)) return false;
    // Cleared first, so that an e-mail used again ends up with exactly one body.
    courrier.Corps.clear();
    courrier.Corps.push_back(html);
    // Starts again from the bare word because titre already carries its own form of the period
    // label.
    std::string sujet = mot;
    AjouterLibellePeriode(sujet, false);
    // The literal is split after \xE9 because the following "e" is a hexadecimal digit and would
    // be read as part of the escape.
    courrier.Sujet = sujet + " de " + LireEleveCourantPourImpression().Nom + " - Ann\xE9" "e " +
                     NotesEcrans.LibelleAnneeScolaire();
    return true;
}

} // namespace

bool PreparerCourrielBulletin(TCourrielHtml& courrier, const std::string& message, const TDonneesCourriel& donnees) {
    const auto s = NotesEcrans.IdentiteBulletin();
    std::string identite;
    // The four flags are, in order, birth date, national number, repeating and regime.
    BlocIdentiteEleve(s[0], s[1], s[2], s[3], identite);
    return Preparer(courrier, message, "MAIL_BULLETIN", "Bulletin", identite, donnees);
}

bool PreparerCourrielReleve(TCourrielHtml& courrier, const std::string& message, const TDonneesCourriel& donnees,
                            const std::array<bool, 3>& identite) {
    std::string bloc;
    // A statement does not show the birth date; its three flags cover the national number,
    // repeating and regime.
    BlocIdentiteEleve(false, identite[0], identite[1], identite[2], bloc);
    return Preparer(courrier, message, "MAIL_RELEVE", "Relev\xE9", bloc, donnees);
}

bool PreparerCourrielBulletin(TCourrielHtml& courrier, const std::string& message, TDonneesBulletin& carte,
                              bool libelleLongMatiere) {
    // The card is captured by reference, which is enough because Preparer runs the callback before
    // returning.
    return PreparerCourrielBulletin(courrier, message, [&carte, libelleLongMatiere](XmlElement racine, const TPeriodeImprimee&) {
        return XmlDonneesBulletin(racine, carte, libelleLongMatiere);
    });
}

bool PreparerCourrielReleve(TCourrielHtml& courrier, const std::string& message, ContexteReleve& releve,
                            bool libelleLongMatiere) {
    const MaquetteReleve& m = releve.Maquette;
    const std::array<bool, 3> identite{m.AfficherNoNational != 0, m.AfficherRedoublant != 0, m.AfficherRegime != 0};
    return PreparerCourrielReleve(
        courrier, message,
        [&releve, libelleLongMatiere](XmlElement racine, const TPeriodeImprimee&) {
            return XmlDonneesReleve(racine, releve, libelleLongMatiere);
        },
        identite);
}

void CocherSansEvenement(vcl::TCheckBox* caseACocher, bool etat) {
    // The handler is taken off while the state changes, so that this change does not run it, and
    // is then put back. The explicit null is needed because a moved-from handler has no guaranteed
    // state.
    vcl::TNotifyEvent evenement = std::move(caseACocher->OnClick);
    caseACocher->OnClick = nullptr;
    caseACocher->SetChecked(etat);
    caseACocher->OnClick = std::move(evenement);
}

void CouleurEnTexteHtml(vcl::TColor couleur, std::string& texte) {
    const uint32_t c = static_cast<uint32_t>(couleur);
    char tampon[8];
    // Red is in the low byte, so the bytes are written in reverse: 0x0080FF gives #FF8000. The top
    // byte is ignored, and the seven characters and final zero fill the buffer exactly.
    std::snprintf(tampon, sizeof tampon, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    texte = tampon;
}

} // namespace tvl
