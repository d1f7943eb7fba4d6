#include "foundation/EmpreinteMD5.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// Des morceaux d'un mégaoctet : assez pour que l'appel système ne compte plus, assez peu pour la pile du tas.
constexpr qint64 kMorceauEmpreinte = 1 << 20;

std::string EnMajuscules(const QCryptographicHash& h) { return h.result().toHex().toUpper().toStdString(); }

// Chaque morceau lu passe au calcul puis à `ecrire` ; faux sur une lecture ou une écriture manquée.
template <class Ecrire>
bool LireEnEmpreinte(QFile& source, QCryptographicHash& h, Ecrire ecrire) {
    QByteArray morceau(kMorceauEmpreinte, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(morceau.data(), kMorceauEmpreinte);
        if (n < 0) return false;
        if (n == 0) return true;
        h.addData(QByteArrayView(morceau.constData(), n));
        if (!ecrire(morceau.constData(), n)) return false;
    }
}

} // namespace

std::string EmpreinteMD5Octets(std::string_view octets) {
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(QByteArrayView(octets.data(), qsizetype(octets.size())));
    return EnMajuscules(h);
}

std::string EmpreinteMD5Fichier(std::string_view chemin) {
    QFile f(win::ToQString(chemin));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Md5);
    if (!LireEnEmpreinte(f, h, [](const char*, qint64) { return true; })) return {};
    return EnMajuscules(h);
}

bool CopierFichierAvecEmpreinte(std::string_view source, std::string_view cible, std::string& empreinte) {
    empreinte.clear();
    QFile entree(win::ToQString(source));
    if (!entree.open(QIODevice::ReadOnly)) return false;
    // Écrite à côté puis mise en place d'un coup : une copie manquée ne laisse pas de cible à moitié écrite.
    QSaveFile sortie(win::ToQString(cible));
    if (!sortie.open(QIODevice::WriteOnly)) return false;
    QCryptographicHash h(QCryptographicHash::Md5);
    const bool lu = LireEnEmpreinte(entree, h, [&](const char* octets, qint64 n) { return sortie.write(octets, n) == n; });
    if (!lu) {
        sortie.cancelWriting();
        return false;
    }
    if (!sortie.commit()) return false;
    empreinte = EnMajuscules(h);
    return true;
}

} // namespace tvl
