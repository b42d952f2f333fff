// The floor of the command-line exports: a bare Qt command-line program that makes its
// QCoreApplication and ends.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return 0;
}
