/*
 * Loads, converts, saves and archives a letter, which is a header followed by RTF text. The text
 * lives in a document lent by the caller, in one the letter owns, or only as raw bytes when there
 * is neither. Loading reads the header first, then the text, and rewrites the address tokens of
 * older files; saving puts a current header in front of the text and either replaces a known file
 * or claims a new name. The free functions do the address work on a bare document, and the class
 * methods pass their editor to them.
 */
#include "communication/letters/DocumentCourrier.h"

#include "basefile/FichiersAnnexes.h"

#include <QDate>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

#include "objectdb/Traduction.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {

namespace {

// A merge-field token in 1252: the name between « and ».
std::string JetonCourrier(const std::string& nom) { return "\xAB" + nom + "\xBB"; }
// The é is held as its single 1252 byte, like the quotes of the token; the strings are turned into
// QString only when they meet the document.
const std::string kPrenomCourrier = "Pr\xE9" "nom";

// Rounds to the nearest twip, 1440 to the inch: 1 cm gives 567 and 10.92 cm gives 6191.
int32_t TwipsCourrier(double cm) {
    return static_cast<int32_t>(std::lround(ConvertirLongueur(cm, UniteLongueur::Centimetres, UniteLongueur::Twips)));
}

// The address lines of a category, top to bottom, each its tokens separated by single spaces.
std::vector<std::string> LignesAdresseCourrier(uint8_t categorie) {
    // Categories 13 to 16 get five lines, the extra one for the company; the others get four. Any
    // category not listed, 0 included, falls back to the guardian's address.
    auto j = JetonCourrier;
    const std::string& p = kPrenomCourrier;
    switch (categorie) {
    case 11:
        return {j("CivProf") + " " + j("NomProf") + " " + j(p + "Prof"), j("AdrLigne1Prof"), j("AdrLigne2Prof"),
                j("CodePostalProfesseur") + " " + j("VilleProfesseur")};
    case 13: case 14: case 15: case 16:
        return {j("CivMStg.") + " " + j("NomMStg.") + " " + j(p + "MStg."), j("NomEntreprise"), j("AdrLigne1MaitreStage"),
                j("AdrLigne2MaitreStage"), j("CodePostalMaitreStage") + " " + j("VilleMaitreStage")};
    case 17:
        return {j("CivPrsn") + " " + j("NomPrsn") + " " + j(p + "Prsn"), j("AdrLigne1Prsn"), j("AdrLigne2Prsn"),
                j("CodePostalPrsn") + " " + j("VillePrsn")};
    case 18:
        return {j("CivIPR") + " " + j("NomIPR") + " " + j(p + "IPR"), j("AdrLigne1IPR"), j("AdrLigne2IPR"),
                j("CodePostalIPR") + " " + j("VilleIPR")};
    default:
        return {j("CivResp.") + " " + j("NomFamResp.") + " " + j(p + "Resp."), j("AdrLigne1Resp."), j("AdrLigne2Resp."),
                j("CodePostalResp.") + " " + j("VilleResp.")};
    }
}

// A run of text in which "\r" is a paragraph break, inserted at the cursor.
void InsererAvecSautsCourrier(QTextCursor& c, const std::string& texte) {
    // "A\r B" gives a paragraph "A" and a paragraph " B": the space after the break is kept. An
    // empty text inserts nothing and adds no paragraph.
    size_t debut = 0;
    for (;;) {
        const size_t fin = texte.find('\r', debut);
        c.insertText(win::ToQString(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut)));
        if (fin == std::string::npos) return;
        c.insertBlock();
        debut = fin + 1;
    }
}

// Every occurrence of the token, searched literally from the start, replaced by the text; the
// search goes on after what was inserted. True when one was found.
bool RemplacerJetonCourrier(QTextDocument& d, const std::string& jeton, const std::string& texte) {
    const QString q = win::ToQString(jeton);
    bool trouve = false;
    QTextCursor c(&d);
    for (;;) {
        // Qt searches paragraph by paragraph, so a token cut by a paragraph break is not matched.
        c = d.find(q, c, QTextDocument::FindCaseSensitively);
        if (c.isNull()) return trouve;
        trouve = true;
        c.removeSelectedText();
        InsererAvecSautsCourrier(c, texte);
    }
}

} // namespace

// Puts the address at the very top of the document, whatever it already holds, and pushes the
// existing text down. Calling it twice gives two addresses.
void InsererAdresseAutoDocument(QTextDocument& document, uint8_t categorie) {
    rtf::PageRtf page = rtf::LirePage(document);
    // The margins are only ever reduced. Capping the left one at 10.9 cm keeps the tab stop at
    // 10.92 cm to its right, and capping the top one at 4.4 cm keeps the height left to fill
    // positive.
    page.MargeGauche = std::min(page.MargeGauche, TwipsCourrier(10.9));
    page.MargeHaut = std::min(page.MargeHaut, TwipsCourrier(4.4));
    rtf::DefinirPage(document, page);
    const double haut = page.MargeHaut;
    // Tab positions count from the left margin, hence the subtraction: with a 2 cm margin (1134
    // twips) the stop lies 6191 - 1134 = 5057 twips in, then converted to pixels.
    const double tabulation = ConvertirLongueur(TwipsCourrier(10.92) - page.MargeGauche, UniteLongueur::Twips, UniteLongueur::Pixels);

    QTextCharFormat caracteres;
    caracteres.setFontFamilies({QStringLiteral("Arial")});
    caracteres.setFontPointSize(10);
    QTextBlockFormat adresse;
    adresse.setTabPositions({QTextOption::Tab(tabulation, QTextOption::LeftTab)});

    // Top to bottom: the lines that bring the address 4.42 cm down, the address, five blank lines.
    struct LigneCourrier {
        QString texte;
        bool adresse;
    };
    std::vector<LigneCourrier> lignes;
    // Rounded down, so the address never starts lower than planned by this reckoning. A 2 cm top
    // margin leaves 2506 - 1134 = 1372 twips, or 5.97 lines, which makes 5; a margin at the 4.4 cm
    // cap makes 0.
    const int vides = std::max(0, static_cast<int>(std::trunc((TwipsCourrier(4.42) - haut) / 229.606245)));
    for (int i = 0; i < vides; ++i) lignes.push_back({QStringLiteral(" "), false});
    // The leading tab carries the line to the stop that the address paragraph format defines.
    for (const std::string& l : LignesAdresseCourrier(categorie)) lignes.push_back({"\t" + win::ToQString(l), true});
    for (int i = 0; i < 5; ++i) lignes.push_back({QStringLiteral(" "), false});

    QTextCursor c(&document);
    c.movePosition(QTextCursor::Start);
    // Both formats are read before anything is inserted, because the first paragraph is
    // reformatted as soon as the loop starts.
    const QTextBlockFormat premier = c.blockFormat();
    const QTextCharFormat premiersCaracteres = c.charFormat();
    // Groups all the insertions into a single undo step.
    c.beginEditBlock();
    for (const LigneCourrier& l : lignes) {
        c.setBlockFormat(l.adresse ? adresse : premier);
        c.insertText(l.texte, caracteres);
        // Each new paragraph takes back the original formats, so the old first paragraph, pushed
        // down one step per line, ends up looking as it did.
        c.insertBlock(premier, premiersCaracteres);
    }
    c.endEditBlock();
}

// Removes the first «Adresse auto.» token only. The address does not take its place but goes to
// the top of the document, with the guardian's lines, since category 0 is passed. False when the
// document is empty or has no such token.
bool RemplacerAdresseAutoDocument(QTextDocument& document) {
    if (document.isEmpty()) return false;
    QTextCursor c = document.find(win::ToQString(JetonCourrier("Adresse auto.")), 0, QTextDocument::FindCaseSensitively);
    if (c.isNull()) return false;
    c.removeSelectedText();
    InsererAdresseAutoDocument(document, 0);
    return true;
}

bool ConvertirJetonsAdresseDocument(QTextDocument& document, uint8_t categorie) {
    auto j = JetonCourrier;
    switch (categorie) {
    case 11:
        return RemplacerJetonCourrier(document, j("AdrProfesseur"),
                                      j("AdrLigne1Prof") + "\r " + j("AdrLigne2Prof") + "\r " + j("AdrLigne3Prof") + " " + j("AdrLigne4Prof"));
    case 12:
        return RemplacerJetonCourrier(document, j("AdrResp."),
                                      j("AdrLigne1Resp.") + "\r " + j("AdrLigne2Resp.") + "\r " + j("AdrLigne3Resp.") + " " +
                                          j("AdrLigne4Resp.") + "\r " + j("CodePostalResp.") + "\r " + j("VilleResp."));
    case 17:
        // The staff's lines, laid out as the teachers'.
        return RemplacerJetonCourrier(document, j("AdrPrsn"),
                                      j("AdrLigne1Prsn") + "\r " + j("AdrLigne2Prsn") + "\r " + j("AdrLigne3Prsn") + " " + j("AdrLigne4Prsn"));
    default:
        return false;
    }
}

TTvlCourrier::TTvlCourrier(QTextDocument* editeur, bool creerPropre) {
    // A lent document wins over creerPropre and stays the caller's to delete. With no document and
    // creerPropre false, editeur_ is null and the letter works on its header and raw bytes.
    if (!editeur && creerPropre) {
        propre_ = std::make_unique<QTextDocument>();
        editeur_ = propre_.get();
    } else {
        editeur_ = editeur;
    }
}

TTvlCourrier::~TTvlCourrier() = default;

// Returns false in every case, so a caller can record the message and leave in one statement.
bool TTvlCourrier::Echouer(const char* cle, const std::string& nom) {
    erreur_ = TraduireCle(cle) + " " + nom;
    return false;
}

// Entete, rtf_ and enAttente_ change only once the file has been read and its text accepted, so a
// failed load keeps the previous header. The error text and the header's modified flag are reset
// at once.
bool TTvlCourrier::Charger(const std::string& nom, bool depuisOriginaux) {
    enteteModifiee_ = false;
    erreur_.clear();
    const std::string chemin = CheminFichierCourrier(nom, depuisOriginaux);
    if (chemin.empty()) return Echouer("EcnCourrierNomRefuse", nom);
    std::string octets;
    if (!LireFichierEntier(chemin, octets)) return Echouer("EcnCourrierFichierIlisible", nom);
    // Without an editor only the header counts.
    LectureCourrier l = LireOctetsCourrier(octets, editeur_ == nullptr);
    if (!l) return Echouer(CleRefusCourrier(l.Refus), nom);
    if (editeur_) {
        const rtf::ResultatRtf lu = rtf::LireRtf(QByteArrayView(l.Rtf.data(), static_cast<qsizetype>(l.Rtf.size())), *editeur_);
        if (!lu) {
            erreur_ = TraduireCle("EcnCourrierTexteRefuse") + " " + nom + " " + TraduireCle(rtf::CleRefus(lu.Refus));
            return false;
        }
    }
    // Set before the conversions below, because ConvertirJetonsAdresse takes the category from it.
    Entete = l.Entete;
    rtf_ = std::move(l.Rtf);
    enAttente_ = l.Conversion;
    // Without an editor the conversion stays pending, and Sauver will refuse the letter until a
    // later load clears it.
    if (!editeur_) return true;
    // Older files' address tokens, converted once in the text; the next save marks them converted.
    if (enAttente_ == ConversionCourrier::AdresseAuto) RemplacerAdresseAuto();
    else if (enAttente_ == ConversionCourrier::JetonsAdresse) ConvertirJetonsAdresse();
    enAttente_ = ConversionCourrier::Aucune;
    // The conversion has just edited the document; clearing the flag keeps a freshly opened letter
    // from appearing changed.
    editeur_->setModified(false);
    return true;
}

// With an editor, rtf_ is first refreshed from it; without one, the bytes last loaded go out
// again. The header to write is returned in e while Entete stays as it is, so the caller can adopt
// it only after the file is written.
std::string TTvlCourrier::OctetsFichier(EnteteCourrier& e) {
    if (editeur_) {
        const QByteArray texte = rtf::EcrireRtf(*editeur_);
        rtf_.assign(texte.constData(), static_cast<size_t>(texte.size()));
    }
    e = Entete;
    e.Version = kVersionFichierCourrier;
    e.AdresseConvertie = 1;
    return EcrireEnteteCourrier(e) + rtf_;
}

// nom goes in as a full name, to overwrite that file, or as a bare extension, to ask for a new
// one; it then comes back as the name chosen. On failure it is unchanged and the reason is in
// erreur_.
bool TTvlCourrier::Sauver(std::string& nom, size_t longueurMax) {
    erreur_.clear();
    // OctetsFichier marks each file as converted, so writing a text that still holds the old
    // tokens would keep them from being converted at a later load.
    if (enAttente_ != ConversionCourrier::Aucune) return Echouer("EcnCourrierConversionEnAttente", nom);
    const bool archive = EstExtensionArchive(nom);
    const std::string dossier = archive ? RepertoireArchive() : RepertoireCourrier();
    if (dossier.empty()) return Echouer("EcnCourrierSansBase", nom);
    EnteteCourrier e;
    const std::string octets = OctetsFichier(e);
    // ".COU" alone asks for a new template; a dot and three characters ask for a new archive.
    const bool nouveau = archive ? nom.size() == 4 && nom[0] == '.' : nom == ".COU";
    if (!nouveau) {
        if (archive ? !EstNomArchiveCourrier(nom) : !EstNomLettreTypeSur(nom)) return Echouer("EcnCourrierNomRefuse", nom);
        if (!RemplacerFichier(CheminFichierCourrier(nom, false), octets)) return Echouer("EcnCourrierEcritureImpossible", nom);
        Entete = e;
        return true;
    }
    // A new name: tried in order, each taken only if no station holds it yet.
    const std::string extension = ExtensionArchiveCategorie(Entete.Categorie);
    uint32_t numero = archive ? ProchainNumeroArchive(dossier, extension) : 0;
    for (int essai = 0; essai < 100; ++essai) {
        std::string candidat;
        if (archive) {
            // eight digits at most: a ninth would make a name no archive may carry
            if (uint64_t(numero) + uint64_t(essai) > 99999999u) return Echouer("EcnCourrierPasDeNumeroArchive", dossier);
            candidat = std::to_string(numero + static_cast<uint32_t>(essai));
            CompleterZeros(candidat);
            candidat += extension;
        } else {
            candidat = CandidatNomLettreType(Entete.LibelleLettreType, essai, CourrierNomsCourts());
            // a template whose file is missing still owns its name (a restore would write over this
            // one); the template of this letter's label takes its own name back
            if (FichierExisteDansDossier(dossier, candidat) || FichierLettreTypeNomme(candidat, Entete.LibelleLettreType)) continue;
        }
        // Ends the save at once rather than trying the next candidate.
        if (candidat.size() > longueurMax) return Echouer("EcnCourrierNomTropLong", candidat);
        bool existe = false;
        // The exclusive creation settles the matter: another station may have taken the name since
        // it was looked up. existe separates that case, which moves on to the next candidate, from
        // a real write error, which ends the save.
        if (CreerFichierExclusif(dossier + candidat, octets, existe)) {
            nom = candidat;
            Entete = e;
            return true;
        }
        if (!existe) return Echouer("EcnCourrierEcritureImpossible", candidat);
    }
    // Reached when all 100 tries met names already taken.
    return archive ? Echouer("EcnCourrierPasDeNumeroArchive", dossier) : Echouer("EcnCourrierPasDeNomLibre", Entete.LibelleLettreType);
}

// Replaces the header bytes of the file on disk and keeps the text stored there, so edits made in
// the document are not written. A failure returns false without setting erreur_.
bool TTvlCourrier::SauverEntete(const std::string& nom) {
    const std::string chemin = CheminFichierCourrier(nom, false);
    if (chemin.empty()) return false;
    std::string octets;
    if (!LireFichierEntier(chemin, octets)) return false;
    // Only a version 9 header has the place and the meaning of the one written.
    if (octets.size() < kTailleEnteteCourrier || LireOctetsCourrier(octets, true).VersionLue != kVersionFichierCourrier) return false;
    EnteteCourrier e = Entete;
    e.Version = kVersionFichierCourrier;
    octets.replace(0, kTailleEnteteCourrier, EcrireEnteteCourrier(e));
    return RemplacerFichier(chemin, octets);
}

bool TTvlCourrier::Archiver(uint8_t categorie, int32_t destinataire, std::string& nom) {
    // the school chose not to keep its letters: nothing is written, and that is no failure
    if (Configuration.ArchiverCourriers == 0) {
        nom.clear();
        return true;
    }
    // Whole days since 30 December 1899, the zero day of Delphi's TDateTime: 1 January 2000 gives
    // 36526. No time of day is kept.
    Entete.DateCourrier = static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    // A destinataire of 0 leaves the recipient already in the header.
    if (destinataire != 0) Entete.NumeroDestinataire = destinataire;
    // Must come before Sauver, which derives the new file's extension from the header's category.
    Entete.Categorie = categorie;
    // A bare extension makes Sauver look for a free number. Working on a copy leaves nom untouched
    // if the save fails.
    std::string n = ExtensionArchiveCategorie(categorie);
    if (!Sauver(n, 255)) return false;
    nom = n;
    return true;
}

// The flag is raised even when the value stays the same; Charger lowers it again. The two methods
// below follow the same rule.
void TTvlCourrier::ModifierEnteteEtablissement(bool v) {
    Entete.EnteteEtablissement = v ? 1 : 0;
    enteteModifiee_ = true;
}

void TTvlCourrier::ModifierCadreAdresse(bool v) {
    Entete.CadreAdresse = v ? 1 : 0;
    enteteModifiee_ = true;
}

void TTvlCourrier::ModifierNumerote(bool v) {
    Entete.Numerote = v ? 1 : 0;
    enteteModifiee_ = true;
}

void TTvlCourrier::InsererAdresseAuto(uint8_t categorie) {
    if (editeur_) InsererAdresseAutoDocument(*editeur_, categorie);
}

// Does nothing without an editor, like its two neighbours, and does not report whether a token was
// found.
void TTvlCourrier::RemplacerAdresseAuto() {
    if (editeur_) RemplacerAdresseAutoDocument(*editeur_);
}

void TTvlCourrier::ConvertirJetonsAdresse() {
    if (editeur_) ConvertirJetonsAdresseDocument(*editeur_, Entete.Categorie);
}

// Finds the one punishment kind whose field names occur in the text and returns its category. A
// text with «MotifTIG» and «NomDemandeurTIG» gives 6; one with «MotifTIG» and «MotifExcl» names
// two kinds and gives 8. A text naming none, or a letter without an editor, gives 8 too.
uint8_t TTvlCourrier::DeduireCategoriePunition() const {
    // The field names of each punishment kind, searched as plain text, case counted.
    struct GenrePunition {
        uint8_t Categorie;
        std::vector<const char*> Noms;
    };
    static const GenrePunition kGenres[] = {
        {4, {"Nb Retenues", "TotalHRetenue", "Retenues", "FonctionDemandeurRetenue", "NomDemandeurRetenue", "MotifRetenue",
             "DureeRetenue", "DateProgRetenue", "HeureProgRetenue", "TravailAFaireRetenue"}},
        {5, {"Nb Exclusions", "Exclusions", "FonctionDemandeurExcl", "NomDemandeurExcl", "HeureExcl", "MatiereExcl", "MotifExcl",
             "TravailAFaireExcl", "DureeExcl"}},
        {6, {"TIG", "DateNotifTIG", "FonctionDemandeurTIG", "CivDemandeurTIG", "NomDemandeurTIG", "DureeTIG", "MotifTIG",
             "CirconstanceTIG", "TravailAFaireTIG", "DateProgTIG", "HeureProgTIG", "CivSurveillantTIG", "FonctionSurveillantTIG",
             "NomSurveillantTIG", "SalleTIG", "DateRealisationTIG", "CommentaireTIG"}},
        {3, {"Devoir supp.", "DateNotifDevSupp", "FonctionDemandeurDevSupp", "NomDemandeurDevSupp", "MotifDevSupp", "DateProgDevSupp",
             "TravailAFaireDevSupp"}},
        {7, {"Punition", "DateNotifAutrePun", "FonctionDemandeurAutrePun", "NomDemandeurAutrePun", "MotifAutrePun", "DateProgAutrePun",
             "TravailAFaireAutrePun"}},
    };
    constexpr uint8_t kRecapitulatif = 8;
    if (!editeur_) return kRecapitulatif;
    const QString texte = editeur_->toPlainText();
    uint8_t trouvee = kRecapitulatif;
    int genres = 0;
    for (const GenrePunition& g : kGenres) {
        // Names are matched anywhere in the text, not only inside « and », so the capitals TIG in
        // an ordinary sentence also count. Several names of one kind count once.
        const bool present = std::any_of(g.Noms.begin(), g.Noms.end(),
                                         [&](const char* nom) { return texte.contains(QLatin1String(nom), Qt::CaseSensitive); });
        if (!present) continue;
        trouvee = g.Categorie;
        ++genres;
    }
    // a letter about several kinds stays the summary
    return genres == 1 ? trouvee : kRecapitulatif;
}

} // namespace tvl
