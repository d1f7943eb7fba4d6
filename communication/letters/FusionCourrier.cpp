/*
 * Merges values into a letter's QTextDocument, then saves, mails, paints or prints it. A pupil's
 * or supervisor's merge first replaces the «Name» tokens of the whole document, then repeats each
 * marked block once per element. Inserted values carry a private character property, by which
 * later passes tell them from the template's own text. For output, TPagesCourrier lays out a clone
 * of the document and paints it page by page, and TTravailCourriers puts the pages of one or more
 * letters into a single print job, switching the shared drawing destination to the printer
 * meanwhile.
 */
#include "communication/letters/DocumentCourrier.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextFrameFormat>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include "communication/letters/RubriquesFusion.h"
#include "communication/letters/ValeursRubriques.h"
#include "communication/mail/CourrierHtml.h"
#include "objectdb/Traduction.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"
#include "print/device/CanvasDestination.h"
#include "print/device/EnTeteEtablissement.h"
#include "print/device/VyxPrinter.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {

// Marks the text a merge inserted: no later step takes it for a token or a marker.
constexpr int kProprieteValeurFusion = QTextFormat::UserProperty + 0x4656;
// A template whose blocks keep making blocks stops there.
constexpr int kBlocsMax = 10000;
// Bounds the copies of one block, should positionner go on answering true.
constexpr int kElementsBlocMax = 100000;
// The supervisor letters' entries from there on speak of the trainee.
constexpr int kPremiereRubriqueStagiaire = 20;

// Length of one unit in twips, 1440 to the inch. The resolution counts for pixels alone: at 96 a
// pixel is 15 twips. A resolution of zero or less gives 0, which ConvertirLongueur tests before it
// divides.
double TwipsDe(UniteLongueur u, double resolution) {
    switch (u) {
    case UniteLongueur::Centimetres: return 566.929;
    case UniteLongueur::Millimetres: return 56.6929;
    case UniteLongueur::Twips: return 1;
    case UniteLongueur::Pixels: return resolution > 0 ? 1440.0 / resolution : 0;
    }
    return 1;
}

bool EstValeurFusion(const QTextDocument& d, int position) {
    QTextCursor c(const_cast<QTextDocument*>(&d));
    // A cursor's charFormat is that of the character before it, hence position + 1 to read the
    // character at position.
    c.setPosition(position + 1);
    return c.charFormat().hasProperty(kProprieteValeurFusion);
}

// What a value may bring: text and paragraph breaks, never a frame or an object of the document.
// A line ends with CR LF, LF CR or either alone: one break each (the editor would make two of LF CR).
QString TexteSeul(const QString& v) {
    QString t;
    t.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        // U+FDD0 and U+FDD1 are the characters by which Qt marks the start and end of a frame
        // inside a text document.
        if (c == QChar(0xFDD0) || c == QChar(0xFDD1) || c == QChar::ObjectReplacementCharacter) continue;
        if (c == u'\r' || c == u'\n') {
            const QChar autre = c == u'\r' ? u'\n' : u'\r';
            // Skips the second half of a pair: "a\r\nb" gives one break, while "a\n\nb" keeps its
            // two.
            if (i + 1 < v.size() && v[i + 1] == autre) ++i;
            t += u'\n';
            continue;
        }
        t += c;
    }
    return t;
}

// Maps the name between the guillemets to its place in jetons, which is the number the value
// function later receives. An entry of fewer than three characters, or without both guillemets, is
// left out and so never matches.
QHash<QString, int> IndexJetons(std::span<const QString> jetons) {
    QHash<QString, int> index;
    index.reserve(static_cast<qsizetype>(jetons.size()));
    for (size_t i = 0; i < jetons.size(); ++i) {
        const QString& j = jetons[i];
        if (j.size() < 3 || j.front() != QChar(0xAB) || j.back() != QChar(0xBB)) continue;
        // the first entry of a name answers for it
        const QString nom = j.mid(1, j.size() - 2);
        if (!index.contains(nom)) index.insert(nom, static_cast<int>(i));
    }
    return index;
}

// The tokens of [debut, fin) replaced (fin < 0: to the end); fin follows what the values change.
int RemplacerJetonsPlage(QTextDocument& d, int debut, int fin, const QHash<QString, int>& noms,
                         const std::function<QString(int)>& valeur) {
    int remplaces = 0;
    int pos = debut;
    QTextCursor c(&d);
    for (;;) {
        // characterCount() includes the final paragraph separator, hence the - 1. The limit is
        // computed again on each turn because replacements change the length.
        const int limite = fin < 0 ? d.characterCount() - 1 : fin;
        if (pos >= limite) break;
        // The search stays within one block at a time, so a token split over two paragraphs is not
        // recognised.
        const QTextBlock b = d.findBlock(pos);
        if (!b.isValid()) break;
        const int base = b.position();
        const QString t = b.text();
        const int i = t.indexOf(QChar(0xAB), pos - base);
        const int j = i < 0 ? -1 : t.indexOf(QChar(0xBB), i + 1);
        // No complete token is left in this block before the limit. The block's length includes
        // its separator, so pos lands on the start of the next block.
        if (j < 0 || base + j >= limite) {
            pos = base + b.length();
            continue;
        }
        // the innermost opening before the closing: "««Nom»" holds the token «Nom»
        const int k = t.lastIndexOf(QChar(0xAB), j);
        // In "««Nom»", i is 0, j is 5 and k is 1, so mid(2, 3) gives "Nom".
        const auto it = noms.constFind(t.mid(k + 1, j - k - 1));
        // An unknown name stays in the text as written. Guillemets that came with a value are
        // passed over too, so a pupil's value holding "«Nom»" is not replaced in its turn.
        if (it == noms.constEnd() || EstValeurFusion(d, base + k) || EstValeurFusion(d, base + j)) {
            pos = base + j + 1;
            continue;
        }
        QTextCursor f(&d);
        // Reads the format of the token's opening guillemet: the value keeps the template's font
        // and colour, but not a link.
        f.setPosition(base + k + 1);
        QTextCharFormat format = f.charFormat();
        format.setProperty(kProprieteValeurFusion, true);
        format.setAnchor(false);
        format.clearProperty(QTextFormat::AnchorHref);
        const QString v = TexteSeul(valeur(*it));
        c.setPosition(base + k);
        c.setPosition(base + j + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.insertText(v, format);
        // The end moves by the difference in length: "Li" in place of "«Nom»" gives 2 - 5, so fin
        // goes back by 3.
        if (fin >= 0) fin += (c.position() - (base + k)) - (j + 1 - k);
        pos = c.position();
        ++remplaces;
    }
    return remplaces;
}

// The first marker at or after depuis that the template wrote (not one a value brought); -1: none.
int TrouverMarqueur(const QTextDocument& d, const QString& marqueur, int depuis) {
    for (;;) {
        const QTextCursor c = d.find(marqueur, depuis, QTextDocument::FindCaseSensitively);
        if (c.isNull()) return -1;
        // Both characters of the marker are tested, so a pair formed by the end of a value and the
        // template's next character is not taken for a marker either.
        if (!EstValeurFusion(d, c.selectionStart()) && !EstValeurFusion(d, c.selectionStart() + 1)) return c.selectionStart();
        depuis = c.selectionStart() + 1;
    }
}

// Replaces [debut, fin), markers included, with one copy of the contents per element. Elements
// count from 1, and the first false from positionner ends the copies; if it comes for element 1,
// the whole block disappears from the letter.
void DevelopperUnBloc(QTextDocument& d, int genre, int debut, int fin, const QHash<QString, int>& champs,
                      const std::function<bool(int, int)>& positionner, const std::function<QString(int, int)>& valeurChamp) {
    QTextCursor c(&d);
    c.beginEditBlock();
    // Markers are two characters long, so the contents run from debut + 2 to fin - 2.
    c.setPosition(debut + 2);
    c.setPosition(fin - 2, QTextCursor::KeepAnchor);
    // Must be taken before the removal below, which deletes this text. The fragment carries
    // character formats, so values merged earlier keep their mark in each copy and are not read as
    // tokens.
    const QTextDocumentFragment contenu = c.selection();
    c.setPosition(debut);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    for (int n = 1; n <= kElementsBlocMax && positionner(n, genre); ++n) {
        const int depuis = c.position();
        c.insertFragment(contenu);
        // Puts the end of each copy in a paragraph of its own, so the next copy starts on a new
        // line.
        c.insertBlock();
        // only the copy just made: the cursor moves with what the values change before it
        RemplacerJetonsPlage(d, depuis, c.position(), champs, [&](int champ) { return valeurChamp(champ, n); });
    }
    c.endEditBlock();
}

// Tokens stand in catalogue order, so the index of a token is also the entry number given to the
// value function.
std::vector<QString> JetonsCatalogue(CatalogueRubriques catalogue) {
    std::vector<QString> jetons;
    const size_t n = EntreesCatalogue(catalogue).size();
    jetons.reserve(n);
    for (size_t i = 0; i < n; ++i) jetons.push_back(JetonRubrique(catalogue, static_cast<int>(i)));
    return jetons;
}

std::vector<QString> JetonsSousRubriques() {
    std::vector<QString> jetons;
    for (const char* nom : SousRubriques()) jetons.push_back(QChar(0xAB) + QString::fromUtf8(nom) + QChar(0xBB));
    return jetons;
}

void Remplacer(QTextDocument* d, CatalogueRubriques catalogue, const std::function<QString(int)>& valeur) {
    if (!d) return;
    const std::vector<QString> jetons = JetonsCatalogue(catalogue);
    RemplacerJetonsDocument(*d, jetons, valeur);
}

// The subject's key of a category; nullptr for the plain subject.
const char* CleSujetCourriel(uint8_t categorie) {
    switch (categorie) {
    case 0: case 2: return "EcnPageCourrierRetardDe";
    case 1: return "EcnPageCourrierAbsenceDe";
    case 3: case 4: case 5: case 6: case 7: case 8: return "EcnPageCourrierPunitionDe";
    case 9: return "EcnPageCourrierSanctionDe";
    case 19: return "EcnPageCourrierAbsenceRepasDe";
    default: return nullptr;
    }
}

} // namespace

// Converts by way of twips: 25.4 mm is 1440 twips, which at a resolution of 96 makes 1440 / 15 =
// 96 pixels. A target unit without a usable resolution gives 0.
double ConvertirLongueur(double valeur, UniteLongueur de, UniteLongueur vers, double resolution) {
    const double cible = TwipsDe(vers, resolution);
    return cible > 0 ? valeur * TwipsDe(de, resolution) / cible : 0;
}

int PixelsDeMillimetres(double mm, int resolution) {
    return static_cast<int>(std::lround(ConvertirLongueur(mm, UniteLongueur::Millimetres, UniteLongueur::Pixels, resolution)));
}

QString MarqueurOuvertureBloc(int genre) {
    // The place of a sign is its genre number, so the order matters and there must be at least
    // kNombreGenresBlocs signs. Genre 0 opens with "§*".
    static const char16_t signes[] = u"*#@\u00A3\u00B5%|$";
    if (genre < 0 || genre >= kNombreGenresBlocs) return {};
    return QString(QChar(0xA7)) + QChar(signes[genre]);
}

// The opening reversed: "§*" is closed by "*§". A genre out of range gives an empty string, as for
// the opening.
QString MarqueurFermetureBloc(int genre) {
    const QString o = MarqueurOuvertureBloc(genre);
    return o.isEmpty() ? o : QString(o[1]) + o[0];
}

int RemplacerJetonsDocument(QTextDocument& document, std::span<const QString> jetons, const std::function<QString(int)>& valeur) {
    const QHash<QString, int> noms = IndexJetons(jetons);
    if (noms.isEmpty()) return 0;
    QTextCursor groupe(&document);
    // One edit block around all the replacements makes them a single step for undo.
    groupe.beginEditBlock();
    const int n = RemplacerJetonsPlage(document, 0, -1, noms, valeur);
    groupe.endEditBlock();
    return n;
}

// Expands one block per turn, the lowest genre first and from the top of the document, then
// searches again from the start because positions have moved. A block of a higher genre held
// inside another is copied with its markers, and its copies are expanded in later turns. False
// means a missing closing, a block nested in its own kind, or kBlocsMax turns used up; the blocks
// expanded before that stay expanded.
bool DevelopperBlocsDocument(QTextDocument& document, std::span<const QString> jetonsChamps,
                             const std::function<bool(int, int)>& positionner, const std::function<QString(int, int)>& valeurChamp) {
    if (document.isEmpty()) return true;
    const QHash<QString, int> champs = IndexJetons(jetonsChamps);
    for (int tour = 0; tour < kBlocsMax; ++tour) {
        int genre = -1, debut = -1;
        for (int g = 0; g < kNombreGenresBlocs && genre < 0; ++g) {
            debut = TrouverMarqueur(document, MarqueurOuvertureBloc(g), 0);
            if (debut >= 0) genre = g;
        }
        if (genre < 0) return true;
        // The search starts past the opening, since in "§*§" the last two characters would
        // otherwise read as a closing.
        const int fermeture = TrouverMarqueur(document, MarqueurFermetureBloc(genre), debut + 2);
        if (fermeture < 0) return false;
        // a block holding its own kind's opening would make blocks of itself
        const int interne = TrouverMarqueur(document, MarqueurOuvertureBloc(genre), debut + 2);
        if (interne >= 0 && interne < fermeture) return false;
        DevelopperUnBloc(document, genre, debut, fermeture + 2, champs, positionner, valeurChamp);
    }
    return false;
}

// Looks for the nearest opening that ends at or before the caret and the nearest closing that
// starts at or after it. Both results are inclusive positions: in "§*ab*§" with the caret at 3,
// debut is 0 and fin is 5. On false, fin and debut are not written.
bool TrouverBlocAutourDuCurseur(const QTextCursor& curseur, const QString& ouverture, const QString& fermeture, int& fin, int& debut) {
    const QTextDocument* d = curseur.document();
    if (!d || ouverture.isEmpty() || fermeture.isEmpty()) return false;
    // The raw text has one character per document position, so an index in it can be used as a
    // cursor position.
    const QString texte = d->toRawText();
    const int caret = curseur.position();
    // lastIndexOf counts a negative start from the end of the string, so a caret too close to the
    // beginning is ruled out first.
    const int o = caret - ouverture.size() < 0 ? -1 : static_cast<int>(texte.lastIndexOf(ouverture, caret - ouverture.size()));
    const int f = static_cast<int>(texte.indexOf(fermeture, caret));
    if (o < 0 || f < 0) return false;
    debut = o;
    fin = f + static_cast<int>(fermeture.size()) - 1;
    return true;
}

// ---- the letter's merges

void TTvlCourrier::RemplacerRubriquesEleve(const TContexteFusion& contexte) {
    const TContexteFusion copie = contexte;
    Remplacer(editeur_, CatalogueRubriques::Eleves, [&](int n) { return ValeurRubriqueEleve(n, copie); });
}
void TTvlCourrier::RemplacerRubriquesProfesseur() { Remplacer(editeur_, CatalogueRubriques::Professeurs, ValeurRubriqueProfesseur); }
void TTvlCourrier::RemplacerRubriquesResponsable() { Remplacer(editeur_, CatalogueRubriques::Responsables, ValeurRubriqueResponsable); }
void TTvlCourrier::RemplacerRubriquesMaitreDeStage(const TContexteFusion& contexte) {
    const TContexteFusion copie = contexte;
    const int32_t eleve = copie.EleveMaitreDeStage;
    // The trainee's entries (name, counts and lists of absences and lateness) have no supervisor
    // value: they are the pupil letters' entries of the same name, read on the letter's pupil. With
    // no pupil they stay empty: whoever is current is not the letter's trainee.
    const std::span<const RubriqueFusion> maitre = EntreesCatalogue(CatalogueRubriques::MaitresDeStage);
    const std::span<const RubriqueFusion> eleves = EntreesCatalogue(CatalogueRubriques::Eleves);
    // Gives the index of the pupil entry with the same name, or -1 when
    // ValeurRubriqueMaitreDeStage is to answer: entries before kPremiereRubriqueStagiaire, those
    // that are not fields, and names the pupil catalogue lacks.
    auto entreeEleve = [&](int n) {
        if (n < kPremiereRubriqueStagiaire || n >= static_cast<int>(maitre.size()) || maitre[size_t(n)].Genre != GenreRubrique::Champ)
            return -1;
        for (size_t e = 0; e < eleves.size(); ++e)
            if (std::string_view(eleves[e].Nom) == maitre[size_t(n)].Nom) return static_cast<int>(e);
        return -1;
    };
    Remplacer(editeur_, CatalogueRubriques::MaitresDeStage, [&](int n) {
        const int e = entreeEleve(n);
        if (e < 0 || eleve <= 0) return ValeurRubriqueMaitreDeStage(n, eleve);
        QString v;
        // The lambda returns nothing, so the value comes out through v.
        SurEleve(uint32_t(eleve), [&] { v = ValeurRubriqueEleve(e, copie); });
        return v;
    });
}
void TTvlCourrier::RemplacerRubriquesPersonnel() { Remplacer(editeur_, CatalogueRubriques::Personnels, ValeurRubriquePersonnel); }
void TTvlCourrier::RemplacerRubriquesInspecteur() { Remplacer(editeur_, CatalogueRubriques::Inspecteurs, ValeurRubriqueIPR); }

bool TTvlCourrier::DevelopperBlocs(const TContexteFusion& contexte, bool maitreDeStage) {
    if (!editeur_) return false;
    const TContexteFusion copie = contexte;
    const std::vector<QString> champs = JetonsSousRubriques();
    // For a supervisor's letter, a genre above BlocRetards gets false on the first element, and
    // DevelopperUnBloc then removes the block without inserting anything.
    auto positionner = [&](int n, int genre) {
        // a supervisor's letter speaks only of absences and lateness: its other blocks go
        if (maitreDeStage) return genre <= BlocRetards && PositionnerElementBlocMaitreDeStage(n, copie, genre);
        return PositionnerElementBloc(n, copie, genre);
    };
    return DevelopperBlocsDocument(*editeur_, champs, positionner,
                                   [&](int champ, int n) { return DonnerValeurSousRubrique(champ, n, copie); });
}

// Tokens go first, inside the blocks too, so a name found in both the pupil catalogue and the
// block fields takes the pupil's value. Block fields are left for DevelopperBlocs. An unclosed
// block does not stop the merge: its markers stay in the text.
void TTvlCourrier::FusionnerEleve(const TContexteFusion& contexte) {
    if (!editeur_) return;
    const TContexteFusion copie = contexte;
    RemplacerRubriquesEleve(copie);
    DevelopperBlocs(copie, false);
    Reformater();
}

void TTvlCourrier::FusionnerEleveParPointeur(uint32_t eleve, const TContexteFusion& contexte) {
    if (!editeur_) return;
    SurEleve(eleve, [&] { FusionnerEleve(contexte); });
}

void TTvlCourrier::FusionnerProfesseur() {
    if (!editeur_) return;
    RemplacerRubriquesProfesseur();
    Reformater();
}

void TTvlCourrier::FusionnerResponsable() {
    if (!editeur_) return;
    RemplacerRubriquesResponsable();
    Reformater();
}

// Same order as for a pupil: the tokens of the whole letter, then the blocks.
void TTvlCourrier::FusionnerMaitreDeStage(const TContexteFusion& contexte) {
    if (!editeur_) return;
    const TContexteFusion copie = contexte;
    RemplacerRubriquesMaitreDeStage(copie);
    DevelopperBlocs(copie, true);
    Reformater();
}

void TTvlCourrier::FusionnerPersonnel() {
    if (!editeur_) return;
    RemplacerRubriquesPersonnel();
    Reformater();
}

void TTvlCourrier::FusionnerInspecteur() {
    if (!editeur_) return;
    RemplacerRubriquesInspecteur();
    Reformater();
}

// ---- streams

bool TTvlCourrier::SauverDansFlux(QIODevice& flux) {
    try {
        // A letter loaded without an editor may still have an address conversion pending, and it
        // is not written in that state.
        if (enAttente_ != ConversionCourrier::Aucune || !flux.isWritable()) return false;
        EnteteCourrier e;
        const std::string octets = OctetsFichier(e);
        // A partial write counts as a failure.
        return flux.write(octets.data(), static_cast<qint64>(octets.size())) == static_cast<qint64>(octets.size());
    } catch (...) {
        return false;
    }
}

bool TTvlCourrier::ChargerDepuisFlux(QIODevice& flux) {
    try {
        // The stream is read from its start whatever its current position. A sequential device
        // cannot seek and is refused.
        if (!flux.isReadable() || !flux.seek(0)) return false;
        const QByteArray octets = flux.readAll();
        LectureCourrier l = LireOctetsCourrier(std::string_view(octets.constData(), static_cast<size_t>(octets.size())), editeur_ == nullptr);
        if (!l) return false;
        if (editeur_ && !rtf::LireRtf(QByteArrayView(l.Rtf.data(), static_cast<qsizetype>(l.Rtf.size())), *editeur_)) return false;
        // The members change only once the bytes have been decoded and, with an editor, the RTF
        // read, so a file refused before this point leaves them as they were.
        Entete = l.Entete;
        rtf_ = std::move(l.Rtf);
        enAttente_ = l.Conversion;
        enteteModifiee_ = false;
        // Without an editor there is no document to convert: the conversion stays noted in
        // enAttente_, which makes SauverDansFlux refuse.
        if (!editeur_) return true;
        if (enAttente_ == ConversionCourrier::AdresseAuto) RemplacerAdresseAuto();
        else if (enAttente_ == ConversionCourrier::JetonsAdresse) ConvertirJetonsAdresse();
        enAttente_ = ConversionCourrier::Aucune;
        Reformater();
        // Comes last because the conversions above edit the document and so set its modified flag.
        editeur_->setModified(false);
        return true;
    } catch (...) {
        return false;
    }
}

// ---- outputs

void TTvlCourrier::RemplirCourriel(TCourrierHtml& courriel, uint8_t categorie) const {
    if (!editeur_) return;
    if (const char* cle = CleSujetCourriel(categorie)) {
        std::string nom;
        FormaterNomEleveCourant(3, nom);
        courriel.Sujet = TraduireCle(cle) + " " + nom;
    } else {
        courriel.Sujet = "Email TAVELIN";
    }
    // Qt's HTML writer escapes the text (< > & "): a value stays text in the mail.
    courriel.Lignes.clear();
    // The whole HTML page goes in as a single element, not one per line.
    courriel.Lignes.push_back(win::FromQString(editeur_->toHtml()));
}

bool TTvlCourrier::Imprimer() {
    if (!editeur_) return false;
    erreur_.clear();
    // A job for this letter alone. It is ended explicitly instead of by its destructor, so that a
    // failure at the end of the print still reaches erreur_.
    TTravailCourriers travail(Entete.LibelleLettreType);
    if (travail.Ajouter(*this) && travail.Terminer()) return true;
    erreur_ = travail.Erreur();
    return false;
}

// Ends a job still open; on a closed one Terminer merely returns. No exception may leave a
// destructor, so a late failure is swallowed.
TTravailCourriers::~TTravailCourriers() {
    try {
        Terminer();
    } catch (...) {
    }
}

// Closes what Ajouter opened, the print and the destination's printer flag, and returns false so
// that callers can return its result directly. An empty message becomes "?", because Terminer
// takes an empty erreur_ as the sign that nothing failed.
bool TTravailCourriers::Echouer(const std::string& erreur) {
    erreur_ = erreur.empty() ? std::string("?") : erreur;
    try {
        TVyxPrinter& imprimante = VyxPrinter();
        if (ouvert_ && imprimante.Printing()) imprimante.EndDocument();
        if (ouvert_) DestinationDessin().SetSurImprimante(surImprimante_);
    } catch (...) {
    }
    ouvert_ = false;
    return false;
}

bool TTravailCourriers::Ajouter(const TTvlCourrier& lettre) {
    if (!lettre.Editeur()) return false;
    TVyxPrinter& imprimante = VyxPrinter();
    try {
        if (!ouvert_) {
            // A print already under way belongs to someone else: it is neither joined nor ended,
            // and ouvert_ stays false.
            if (imprimante.Printing()) return false;
            erreur_.clear();
            TVyxCanvasDestination& destination = DestinationDessin();
            // Kept so that Terminer or Echouer can put the shared destination back as it was.
            surImprimante_ = destination.SurImprimante();
            // the letterhead is drawn through the shared destination, switched before the print opens
            destination.SetSurImprimante(true);
            // Set before BeginDocument: if that throws, Echouer sees an open job and restores the
            // destination.
            ouvert_ = true;
            imprimante.Title = titre_.empty() ? lettre.Entete.LibelleLettreType : titre_;
            imprimante.BeginDocument();
        }
        const TPagesCourrier pages(lettre);
        QPrinter* p = imprimante.Handle();
        QPainter* canevas = imprimante.Canvas().Painter();
        const int rx = p ? p->logicalDpiX() : 600, ry = p ? p->logicalDpiY() : 600;
        for (int i = 0; i < pages.NombrePages(); ++i) {
            // The break comes before a page and not after it, so the job does not end on a blank
            // sheet. pages_ runs on across letters, so each further letter starts on a new page.
            if (pages_ > 0) imprimante.NewPage();
            if (canevas) pages.Peindre(*canevas, i, rx, ry, true);
            ++pages_;
        }
        return true;
    } catch (const std::exception& e) {
        return Echouer(e.what());
    } catch (...) {
        return Echouer("?");
    }
}

bool TTravailCourriers::Terminer() {
    // Once the job is closed, the answer tells how it went: true if pages were painted without an
    // error, false if it failed or never had a page.
    if (!ouvert_) return erreur_.empty() && pages_ > 0;
    try {
        VyxPrinter().EndDocument();
        DestinationDessin().SetSurImprimante(surImprimante_);
        ouvert_ = false;
        return true;
    } catch (const std::exception& e) {
        return Echouer(e.what());
    } catch (...) {
        return Echouer("?");
    }
}

void TTvlCourrier::TraiterRaccourci(int&) {}

// Toggles bold, italic or underline for a control key, and sets touche to 0 when it has handled
// it; other keys keep their value for the caller.
void TTvlCourrier::TraiterRaccourci(int& touche, QTextCursor& curseur) {
    if (touche < 1 || touche > 31 || curseur.isNull()) return;
    // Ctrl with a letter arrives as its rank in the alphabet: Ctrl+G is 7, and 7 + 64 is the code
    // of "G".
    const char lettre = static_cast<char>(touche + 64);
    auto est = [lettre](const char* cle) {
        const std::string t = TraduireCle(cle);
        // The shortcut is the first character of a translated text, so it can differ by language.
        // It has to be a capital, since lettre is never a lowercase letter.
        return !t.empty() && t[0] == lettre;
    };
    const QTextCharFormat actuel = curseur.charFormat();
    // Holds just the property being toggled, so the merge leaves the font, size and other
    // attributes of the text alone.
    QTextCharFormat f;
    if (est("EcnAffLettreTypeRaccourciGras")) f.setFontWeight(actuel.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    else if (est("EcnAffLettreTypeRaccourciItalique")) f.setFontItalic(!actuel.fontItalic());
    else if (est("EcnAffLettreTypeRaccourciSouligne")) f.setFontUnderline(!actuel.fontUnderline());
    else return;
    curseur.mergeCharFormat(f);
    touche = 0;
}

bool TTvlCourrier::ContientNumeroCourrier() const {
    // Looks for the bare name, so it is found with or without guillemets around it.
    return editeur_ && !editeur_->find(QStringLiteral("NumeroCourrier"), 0, QTextDocument::FindCaseSensitively).isNull();
}

bool TTvlCourrier::EstModifie() const { return enteteModifiee_ || (editeur_ && editeur_->isModified()); }

void TTvlCourrier::Reformater() {
    if (editeur_) editeur_->markContentsDirty(0, editeur_->characterCount());
}

// ---- page painters

void TTvlCourrier::DessinerCadreEnveloppe(QPainter& canevas, int page, int resolutionX, bool impression, int resolutionY) const {
    // The frame is a guide for the screen: it is left out of prints and of pages after the first.
    if (impression || page != 0 || !Entete.CadreAdresse) return;
    const QRect r(PixelsDeMillimetres(109, resolutionX), PixelsDeMillimetres(44, resolutionY), PixelsDeMillimetres(78, resolutionX),
                  PixelsDeMillimetres(35, resolutionY));
    canevas.save();
    QPen crayon(QColor(192, 192, 192));
    crayon.setWidth(1);
    crayon.setStyle(Qt::DashLine);
    canevas.setPen(crayon);
    canevas.setBrush(Qt::NoBrush);
    canevas.drawRect(r);
    canevas.restore();
}

void TTvlCourrier::DessinerEnteteEtablissement(QPainter& canevas, int page, int resolutionX, bool impression, int resolutionY) const {
    if (page != 0 || !Entete.EnteteEtablissement) return;
    using E = TEnTeteEtablissement;
    const QRect boite(PixelsDeMillimetres(18, resolutionX), PixelsDeMillimetres(19, resolutionY), PixelsDeMillimetres(67, resolutionX),
                      PixelsDeMillimetres(22, resolutionY));
    TVyxPrinter& imprimante = VyxPrinter();
    TVyxCanvasDestination& d = DestinationDessin();
    if (imprimante.Printing()) {
        // during a print the shared destination draws only on the printer's own canvas
        if (impression && d.SurImprimante() && imprimante.Canvas().Painter() == &canevas) {
            // Right and bottom are computed from width and height because QRect::right() is left +
            // width - 1.
            tvl::DessinerEnTeteEtablissement(d, vcl::Rect(boite.left(), boite.top(), boite.left() + boite.width(), boite.top() + boite.height()),
                                             true);
            if (EnTeteBaseCourante().AfficherCadre()) {
                canevas.save();
                canevas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
                canevas.setBrush(Qt::NoBrush);
                canevas.drawRect(boite);
                canevas.restore();
            }
        }
        return;
    }
    // Elsewhere it is drawn at the preview's scale on a picture of its own, then laid on the page.
    TImageApercu image;
    // The picture has a fixed size whatever the page's resolution; drawImage stretches it to the
    // box afterwards.
    image.resize(E::kLargeurCadre, E::kHauteurCadre);
    const bool surImprimante = d.SurImprimante();
    TImageApercu* avant = d.Image();
    QScrollArea* defilement = d.BoiteDefilement();
    vcl::TBitmap logo;
    logo.SetImage(LogoEtablissement());
    try {
        d.SetSurImprimante(false);
        d.DefinirBoiteDefilement(nullptr);
        d.DefinirImage(&image);
        tvl::DessinerEnTeteEtablissement(d, vcl::Rect(0, 0, E::kLargeurCadre, E::kHauteurCadre), false, &logo);
        d.DefinirImage(avant);
        d.DefinirBoiteDefilement(defilement);
        d.SetSurImprimante(surImprimante);
    } catch (...) {
        return;
    }
    // This format has an alpha byte in each pixel, which the loop below needs to make pixels
    // transparent.
    QImage i = image.Bitmap.Image().convertToFormat(QImage::Format_ARGB32);
    // the fill is white: the page shows through it
    for (int y = 0; y < i.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(i.scanLine(y));
        // Pure white alone becomes transparent, inside the logo as well; a near white such as
        // 0xFEFEFE stays opaque.
        for (int x = 0; x < i.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == 0xFFFFFF) ligne[x] = 0;
    }
    canevas.save();
    canevas.setRenderHint(QPainter::SmoothPixmapTransform);
    canevas.drawImage(boite, i);
    // Drawn on the canvas itself and not in the picture, so the stretching does not alter its
    // line.
    if (EnTeteBaseCourante().AfficherCadre()) {
        canevas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        canevas.setBrush(Qt::NoBrush);
        canevas.drawRect(boite);
    }
    canevas.restore();
}

// ---- pages

TPagesCourrier::TPagesCourrier(const TTvlCourrier& lettre) : lettre_(lettre) {
    const QTextDocument* source = lettre.Editeur();
    // Working on a clone keeps the margins and page size set below out of the editor's document.
    // Text edited afterwards does not appear in these pages.
    mise_.reset(source ? source->clone() : new QTextDocument());
    const rtf::PageRtf page = rtf::LirePage(*mise_);
    auto px = [](int32_t twips) { return ConvertirLongueur(twips, UniteLongueur::Twips, UniteLongueur::Pixels); };
    page_ = QSizeF(ConvertirLongueur(210, UniteLongueur::Millimetres, UniteLongueur::Pixels),
                   ConvertirLongueur(297, UniteLongueur::Millimetres, UniteLongueur::Pixels));
    // the document's own margin first: it would write over the four below
    mise_->setDocumentMargin(0);
    QTextFrameFormat f = mise_->rootFrame()->frameFormat();
    f.setLeftMargin(px(page.MargeGauche));
    f.setRightMargin(px(page.MargeDroite));
    f.setTopMargin(px(page.MargeHaut));
    f.setBottomMargin(px(page.MargeBas));
    f.setPadding(0);
    f.setBorder(0);
    mise_->rootFrame()->setFrameFormat(f);
    // The page size is what makes the layout break the text into pages; without one, pageCount()
    // would stay at 1.
    mise_->setPageSize(page_);
}

TPagesCourrier::~TPagesCourrier() = default;

// At least one page, so an empty letter still prints a sheet.
int TPagesCourrier::NombrePages() const { return std::max(1, mise_->pageCount()); }

// Paints one page, counted from 0, with the canvas origin as the page's top left corner.
void TPagesCourrier::Peindre(QPainter& canevas, int page, int resolutionX, int resolutionY, bool impression, bool cadreEnveloppe) const {
    // under the text, as a watermark: the letterhead's white fill must not hide what is typed there
    lettre_.DessinerEnteteEtablissement(canevas, page, resolutionX, impression, resolutionY);
    if (cadreEnveloppe) lettre_.DessinerCadreEnveloppe(canevas, page, resolutionX, impression, resolutionY);
    canevas.save();
    // Goes from 96 units per inch to the device, a factor of 6.25 at 600 dpi. It comes after the
    // letterhead and the envelope frame, which work out device pixels themselves and would
    // otherwise be scaled twice.
    canevas.scale(resolutionX / 96.0, resolutionY / 96.0);
    const QRectF vue(0, page * page_.height(), page_.width(), page_.height());
    // The layout is one tall strip of pages; moving it up by page times the page height brings the
    // wanted page to the origin.
    canevas.translate(0, -vue.top());
    // Set after the translation, so the rectangle is in document coordinates. It keeps the
    // neighbouring pages from being painted.
    canevas.setClipRect(vue);
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = vue;
    // Text without a colour of its own comes out black, even where the application's palette has
    // light text.
    contexte.palette.setColor(QPalette::Text, Qt::black);
    mise_->documentLayout()->draw(&canevas, contexte);
    canevas.restore();
}

} // namespace tvl
