#pragma once
// MIME entities written as text: a header block, a body, multipart containers with a boundary.
// Texts come in the program's code page; header words outside plain ASCII (or holding a control
// character) become UTF-8 encoded words, so that no value can start a header of its own; bodies
// are written in the transfer encoding their section declares, every line within 76 characters.
#include <memory>
#include <string>
#include <vector>

namespace tvl {

class TObjetMime {
public:
    TObjetMime(const std::string& typeContenu, const std::string& encodage);
    virtual ~TObjetMime() = default;
    // Header lines "Name: value".
    std::vector<std::string> Entetes;
    virtual void Ecrire(const std::vector<std::string>* entetesSupplementaires, bool avecVersion, std::string& texte) const;

protected:
    TObjetMime() = default;
    void EcrireEntetes(const std::vector<std::string>* entetesSupplementaires, bool avecVersion, std::string& texte) const;
};

class TSectionMime : public TObjetMime {
public:
    TSectionMime(const std::string& typeContenu, const std::string& encodage);
    // Program text, or bytes as they stand when Binaire (an attached file).
    std::string Corps;
    bool Binaire = false;
    void Ecrire(const std::vector<std::string>* entetesSupplementaires, bool avecVersion, std::string& texte) const override;

private:
    std::string encodage_;
};

class TObjetMimeMultipart : public TObjetMime {
public:
    TObjetMimeMultipart(const std::string& typeContenu, const std::string& frontiere, const std::string& encodage,
                        const std::string& type);
    std::string Frontiere;
    bool PartieUnique = false;
    TSectionMime* AjouterSection(const std::string& typeContenu, const std::string& encodage);
    TSectionMime* Section(size_t i) const { return sections_.at(i).get(); }
    size_t NombreSections() const noexcept { return sections_.size(); }
    void Ecrire(const std::vector<std::string>* entetesSupplementaires, bool avecVersion, std::string& texte) const override;

private:
    std::vector<std::unique_ptr<TSectionMime>> sections_;
};

// A header line with its non-ASCII words as encoded words (the line in the program's code page).
std::string EncoderEnteteMime(const std::string& ligne);
// Q encoding of bytes: the letters, digits and "!*+-/" kept, every other byte "=XX".
std::string EncoderQ(const std::string& octets);
// UTF-8 text in quoted-printable, lines cut by soft breaks under 77 characters.
std::string EncoderQuotedPrintable(const std::string& utf8);
std::string EncoderBase64(const std::string& octets);

} // namespace tvl
