/*
 * Builds MIME text by appending to the caller's string, from header lines and bodies held in the
 * program's code page. A header line is split at its existing folds, cut after "; ", turned into
 * encoded words where needed and folded again, in that order, since folding has to measure the
 * encoded length. A section then writes its body in its transfer encoding. A multipart container
 * owns its sections and writes them one after another between boundary lines, or lets a lone
 * section take its place.
 */
#include "communication/mail/ObjetMime.h"

#include <cstdint>

#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

constexpr const char* kHex = "0123456789ABCDEF";
// An encoded word stays within 75 characters: 63 of them between "=?utf-8?Q?" and "?=".
constexpr size_t kMotCodeMax = 63;
constexpr size_t kLigneEnteteMax = 78;

bool Blanc(char c) { return c == ' ' || c == '\t'; }

// Control characters and DEL count as outside ASCII too. A tab would as well, but the caller tests
// only runs without blanks.
bool HorsAscii(const std::string& t) {
    for (unsigned char c : t)
        if (c < 0x20 || c >= 0x7F) return true;
    return false;
}

std::string Hex(unsigned char c) { return std::string{'=', kHex[c >> 4], kHex[c & 15]}; }

// The UTF-8 bytes as encoded words, cut between characters, never inside one.
std::string MotsCodes(const std::string& utf8) {
    std::string r = "=?utf-8?Q?", courant;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t n = 1;
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length of the character: 0xC3 starts two bytes, 0xE2 three, 0xF0
        // four. Any byte below 0xC0 counts as one, so the loop moves on even over malformed text.
        if (c >= 0xC0) n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const std::string morceau = EncoderQ(utf8.substr(i, n));
        // An "é" takes six characters, "=C3=A9": ten make 60, and an eleventh would make 66, so it
        // opens a new word. Decoders drop the fold between two encoded words, and the text joins
        // up again.
        if (courant.size() + morceau.size() > kMotCodeMax) {
            r += courant + "?=\r\n =?utf-8?Q?";
            courant.clear();
        }
        courant += morceau;
        i += n;
    }
    return r + courant + "?=";
}

// A physical line longer than the limit is folded before a blank.
std::string PlierLongues(const std::string& ligne) {
    std::string r;
    size_t debut = 0;
    while (debut < ligne.size()) {
        size_t fin = ligne.find("\r\n", debut);
        if (fin == std::string::npos) fin = ligne.size();
        std::string l = ligne.substr(debut, fin - debut);
        // never between the header's name and its value
        const size_t premier = debut == 0 ? l.find_first_of(" \t") : 0;
        while (l.size() > kLigneEnteteMax) {
            size_t coupe = std::string::npos;
            // The search runs back from column 78 to the first blank of a run, so the blank opens
            // the next line and marks it as a continuation. The lower bound keeps a cut off the
            // line's own leading blank; without it the remainder would never shrink. With no place
            // to cut, the line stays long.
            for (size_t k = kLigneEnteteMax; k > 1 && (premier == std::string::npos || k > premier + 1); --k)
                if (Blanc(l[k]) && !Blanc(l[k - 1])) {
                    coupe = k;
                    break;
                }
            if (coupe == std::string::npos) break;
            r += l.substr(0, coupe) + "\r\n";
            l = l.substr(coupe);
        }
        r += l;
        if (fin < ligne.size()) r += "\r\n";
        debut = fin + 2;
    }
    return r;
}

// "; " starts a continuation line, except after a blank.
std::vector<std::string> PlierParametres(const std::string& ligne) {
    // "text/plain; charset=utf-8" gives "text/plain;" and a second piece where a tab replaces the
    // space. The caller ends each piece with CR LF, and the tab makes the second a continuation.
    std::vector<std::string> r{std::string()};
    for (size_t i = 0; i < ligne.size(); ++i) {
        r.back() += ligne[i];
        if (ligne[i] == ';' && i + 1 < ligne.size() && ligne[i + 1] == ' ' && (i == 0 || ligne[i - 1] != ' ')) {
            r.emplace_back("\t");
            ++i;
        }
    }
    return r;
}

// Trims blanks and control characters at both ends. The unsigned cast matters: as a signed char an
// accented letter is negative and would be trimmed too.
std::string Elaguer(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return s.substr(a, b - a);
}

} // namespace

std::string EncoderQ(const std::string& octets) {
    static const std::string gardes = "!*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string r;
    for (unsigned char c : octets) r += gardes.find(char(c)) != std::string::npos ? std::string(1, char(c)) : Hex(c);
    return r;
}

// Cuts the line into alternating runs of blanks and non-blanks, marks those to encode, widens the
// marks in two passes, then writes each stretch of marked runs as one text. "Subject: Réunion"
// gives "Subject: =?utf-8?Q?R=C3=A9union?=".
std::string EncoderEnteteMime(const std::string& ligne) {
    struct Jeton {
        std::string texte, utf8;
        bool blanc = false, marque = false;
    };
    std::vector<Jeton> jetons;
    for (size_t i = 0; i < ligne.size();) {
        const bool b = Blanc(ligne[i]);
        size_t j = i;
        while (j < ligne.size() && Blanc(ligne[j]) == b) ++j;
        Jeton t;
        t.texte = ligne.substr(i, j - i);
        t.blanc = b;
        t.utf8 = win::Cp1252ToUtf8(t.texte);
        // A control character (CR, LF…) or a run too long for a line goes into an encoded word too.
        t.marque = !b && (HorsAscii(t.texte) || t.texte.size() > 75);
        jetons.push_back(std::move(t));
        i = j;
    }
    // Once a run to encode holds a double quote, the other runs with quotes are encoded too;
    // otherwise one quote of a pair would be hidden in a word and the other left bare.
    bool guillemet = false;
    for (const Jeton& t : jetons) guillemet = guillemet || (t.marque && t.texte.find('"') != std::string::npos);
    if (guillemet)
        for (Jeton& t : jetons)
            if (t.texte.find('"') != std::string::npos) t.marque = true;
    size_t precedent = jetons.size();
    for (size_t i = 0; i < jetons.size(); ++i) {
        if (!jetons[i].marque) continue;
        if (precedent < jetons.size() && i > precedent + 1) {
            // Counts the characters that encoding the runs in between would add, two per byte not
            // kept. In "é et à" the two blanks add 4, below 12, so all becomes one text. Blanks
            // left between two encoded words would be lost in decoding.
            size_t cout = 0;
            for (size_t k = precedent + 1; k < i; ++k) cout += EncoderQ(jetons[k].utf8).size() - jetons[k].texte.size();
            if (cout < 12)
                for (size_t k = precedent + 1; k < i; ++k) jetons[k].marque = true;
        }
        precedent = i;
    }
    std::string r, mot;
    bool dedans = false;
    for (const Jeton& t : jetons) {
        if (t.marque) {
            mot += t.utf8;
            dedans = true;
            continue;
        }
        if (dedans) r += MotsCodes(mot);
        mot.clear();
        dedans = false;
        r += t.texte;
    }
    if (dedans) r += MotsCodes(mot);
    return r;
}

std::string EncoderQuotedPrintable(const std::string& utf8) {
    std::string r;
    size_t debut = 0;
    // The test is <= so that empty text, or text ending in a newline, still gets its last, empty
    // line. CR LF and a lone LF both come out as CR LF.
    while (debut <= utf8.size()) {
        size_t fin = utf8.find('\n', debut);
        const bool derniere = fin == std::string::npos;
        if (derniere) fin = utf8.size();
        size_t bout = fin;
        if (bout > debut && utf8[bout - 1] == '\r') --bout;
        std::string ligne;
        for (size_t i = debut; i < bout; ++i) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            // A blank that ends a line is written "=20" or "=09", because mail transport may strip
            // trailing blanks.
            const bool fin2 = i + 1 == bout;
            std::string morceau = ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !fin2))
                                      ? std::string(1, char(c))
                                      : Hex(c);
            // 75 characters and the "=" of the soft break
            if (ligne.size() + morceau.size() > 75) {
                r += ligne + "=\r\n";
                ligne.clear();
            }
            ligne += morceau;
        }
        r += ligne;
        if (derniere) break;
        r += "\r\n";
        debut = fin + 1;
    }
    return r;
}

std::string EncoderBase64(const std::string& s) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    size_t colonne = 0;
    for (size_t i = 0; i < s.size(); i += 3) {
        // Three bytes make 24 bits, read back as four groups of six. A single "A" gives "QQ==",
        // the padding standing for the two absent bytes.
        uint32_t v = uint32_t(uint8_t(s[i])) << 16;
        if (i + 1 < s.size()) v |= uint32_t(uint8_t(s[i + 1])) << 8;
        if (i + 2 < s.size()) v |= uint8_t(s[i + 2]);
        r += k[v >> 18];
        r += k[(v >> 12) & 63];
        r += i + 1 < s.size() ? k[(v >> 6) & 63] : '=';
        r += i + 2 < s.size() ? k[v & 63] : '=';
        // 76 characters are 19 groups, or 57 bytes. The break is written only when more bytes
        // follow, so the result never ends in CR LF.
        if ((colonne += 4) == 76 && i + 3 < s.size()) {
            r += "\r\n";
            colonne = 0;
        }
    }
    return r;
}

TObjetMime::TObjetMime(const std::string& typeContenu, const std::string& encodage) {
    Entetes.push_back("Content-Type: " + typeContenu);
    if (!encodage.empty()) Entetes.push_back("Content-Transfer-Encoding: " + encodage);
}

void TObjetMime::EcrireEntetes(const std::vector<std::string>* supplementaires, bool avecVersion, std::string& texte) const {
    std::vector<std::string> lignes;
    if (avecVersion) lignes.emplace_back("MIME-Version: 1.0");
    lignes.insert(lignes.end(), Entetes.begin(), Entetes.end());
    if (supplementaires) lignes.insert(lignes.end(), supplementaires->begin(), supplementaires->end());
    for (const std::string& l : lignes) {
        // A CR LF before a blank continues the line; any other one stays inside an encoded word.
        size_t debut = 0;
        // With "Subject: a", CR LF, "Bcc: x", no blank follows the CR LF, so the line is not split
        // there and its middle run is written "=?utf-8?Q?a=0D=0ABcc=3A?=".
        while (debut <= l.size()) {
            size_t fin = debut;
            while ((fin = l.find("\r\n", fin)) != std::string::npos && !(fin + 2 < l.size() && Blanc(l[fin + 2]))) fin += 2;
            if (fin == std::string::npos) fin = l.size();
            for (const std::string& morceau : PlierParametres(l.substr(debut, fin - debut)))
                texte += PlierLongues(EncoderEnteteMime(morceau)) + "\r\n";
            debut = fin + 2;
        }
    }
    texte += "\r\n";
}

void TObjetMime::Ecrire(const std::vector<std::string>* supplementaires, bool avecVersion, std::string& texte) const {
    EcrireEntetes(supplementaires, avecVersion, texte);
}

TSectionMime::TSectionMime(const std::string& typeContenu, const std::string& encodage)
    : TObjetMime(typeContenu, encodage), encodage_(encodage) {}

// The encoding name is matched exactly, in lower case. Text in either encoding is trimmed and
// converted to UTF-8; under another name it is trimmed but stays in the code page. Binary bodies
// are neither trimmed nor converted.
void TSectionMime::Ecrire(const std::vector<std::string>* supplementaires, bool avecVersion, std::string& texte) const {
    EcrireEntetes(supplementaires, avecVersion, texte);
    if (encodage_ == "base64") texte += EncoderBase64(Binaire ? Corps : win::Cp1252ToUtf8(Elaguer(Corps)));
    else if (encodage_ == "quoted-printable") texte += EncoderQuotedPrintable(Binaire ? Corps : win::Cp1252ToUtf8(Elaguer(Corps)));
    else texte += Binaire ? Corps : Elaguer(Corps);
    texte += "\r\n\r\n";
}

// The boundary is copied into the header here, so changing Frontiere afterwards would make the
// header and the separator lines disagree.
TObjetMimeMultipart::TObjetMimeMultipart(const std::string& typeContenu, const std::string& frontiere, const std::string& encodage,
                                         const std::string& type)
    : TObjetMime(typeContenu + (type.empty() ? std::string() : "; type=\"" + type + "\"") + "; boundary=\"" + frontiere + "\"",
                 encodage),
      Frontiere(frontiere) {}

// The container keeps ownership. The pointer stays valid while further sections are added, since
// the vector moves only the unique_ptr.
TSectionMime* TObjetMimeMultipart::AjouterSection(const std::string& typeContenu, const std::string& encodage) {
    sections_.push_back(std::make_unique<TSectionMime>(typeContenu, encodage));
    return sections_.back().get();
}

void TObjetMimeMultipart::Ecrire(const std::vector<std::string>* supplementaires, bool avecVersion, std::string& texte) const {
    // The lone section gets the extra headers and the version line; the container's own headers
    // and boundary are not written.
    if (PartieUnique && sections_.size() == 1) {
        sections_[0]->Ecrire(supplementaires, avecVersion, texte);
        return;
    }
    EcrireEntetes(supplementaires, avecVersion, texte);
    texte += "This is a multi-part message in MIME format.\r\n\r\n";
    for (const auto& s : sections_) {
        texte += "--" + Frontiere + "\r\n";
        s->Ecrire(nullptr, false, texte);
    }
    texte += "--" + Frontiere + "--\r\n";
}

} // namespace tvl
