#include <cstdio>

int main()
{
    std::puts("Corvane Basketball");
    return 0;
}
